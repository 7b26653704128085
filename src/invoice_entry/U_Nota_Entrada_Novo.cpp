/*
 * Runs the window that lists incoming invoices and leads to their detail form, the
 * destined-documents and Multi CTe tabs, the XML export and the printing. FormCreate checks that
 * the screen is activated and creates the detail, then FormShow fills the first parameters and the
 * list appears. Later searches go through btnLocalizaClick, which rebuilds the SQL from the text
 * saved in FormCreate, or passes the search on to the visible tab. The company box, the search box
 * and the situation boxes are shared state: the tabs ask for the company through callbacks, and
 * the situation boxes also hold the row colours.
 */
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/C_PesquisaGlobal5Report.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/data/RotinasQuery.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/ToolBar.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/invoice_entry/AbaDocumentosDestinados.h"
#include "src/invoice_entry/AbaMultiCte.h"
#include "src/invoice_entry/GerenciadorEDoc.h"
#include "src/invoice_entry/ImpressaoNFeEntrada.h"
#include "src/invoice_entry/ImportacaoMultiCte.h"
#include "src/invoice_entry/NomeCor.h"
#include "src/invoice_entry/PesquisaNotaEntrada.h"
#include "src/invoice_entry/SQLNotaEntrada.h"
#include "src/invoice_entry/SituacaoNotaEntrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Novo.h"
#include "src/invoice_entry/U_HistoricoManifesto.h"
#include "src/invoice_entry/U_Nota_Entrada_ExportarXml.h"

#include "ui_U_Nota_Entrada_Novo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

TF_Nota_Entrada_Novo* F_Nota_Entrada_Novo = nullptr;

using platform::db::FieldType;
using platform::db::ParamDirection;
using namespace platform::ui;
using namespace korva::nota_entrada;

namespace {

// Must equal the caption of the code 0 row in Q_Empresa, because B_NovoClick and LocalizaOutraAba
// recognise "all companies" by this text.
const QString kTodas = QStringLiteral("<Todas>");
constexpr int kDiasPeriodoNotas = 60;
constexpr int kLarguraPesquisa = 280;
constexpr int kLarguraPesquisaCodigo = 50;

// Money and weights as the list shows them.
const char* const kFormatoValor[] = {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS",
                                     "VALOR_TOTAL", "VALOR_IPI", "VALOR_SERVICO", "VALOR_TITULO"};
// The key typed in groups; only its digits are stored.
const char kMascaraChaveAcesso[] = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";
const char* const kFormatoQuantidade[] = {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"};

// Columns of the invoice grid: field and title.
const std::pair<const char*, const char*> kColunasGrade[] = {
    {"DESCRICAO_SITUACAO", "Situação"},
    {"SEQUENCIAL_NOTA_ENTRADA", "Senha"},
    {"CODIGO_EMPRESA", "Empresa"},
    {"NOTA_ENTRADA", "Documento"},
    {"SERIE", "Série"},
    {"ESPECIE", "Espécie"},
    {"CODIGO_MODELO_DOCUMENTO", "Modelo"},
    {"DATA_EMISSAO", "Emissão"},
    {"DATA_ENTRADA", "Entrada"},
    {"CODIGO_CLIENTE_FORNECEDOR", "Código Emitente"},
    {"NOME_CLIENTE_FORNECEDOR", "Nome Emitente"},
    {"UF_CLIENTE_FORNECEDOR", "UF"},
    {"NOME_CATEGORIA", "Categoria"},
    {"TOTAL_PRODUTOS", "Valor Produtos"},
    {"VALOR_TOTAL", "Valor Total"},
    {"CHAVE_ACESSO_NFE", "Chave de Acesso"},
    {"IMPORTADA_D", "Importada"},
    {"ULTIMO_EVENTO", "MDe"},
    {"MultiCte", "Multi CTe"},
    {"DESC_SITUACAO", "Situação NF-e"},
    {"CRIACAO", "Criação"},
};

// The list's own commands, next to the base list's: the search (also the
// menu's "Importa XML") and the e-document manager, whose item clicks its button.
const korva::AcaoJanela kAcoesLista[] = {
    {korva::Lista2, "btnLocaliza", nullptr, "&Localiza", "Localiza as notas", {}, &korva::ComandosJanela::B_LocalizaClick},
    {korva::Lista2, "b_imprime_nota", nullptr, "Impri&me Nota", "Imprime a nota no formulário pré-impresso", {}, nullptr},
    {korva::Lista2, "BtnImprime1", nullptr, "&Relatório", "Relatório da nota de entrada", {}, nullptr},
    {korva::Lista2, "b_recibo", nullptr, "Re&cibo", "Recibo de materiais da nota", {}, nullptr},
    {korva::Lista2, "BtneDoc", nullptr, "e&Doc", nullptr, {}, nullptr},
    {korva::Lista2, nullptr, "eDoc1", "eDoc", nullptr, {}, nullptr},
    {korva::Lista2, nullptr, "ImportaXML1", "Importa XML", nullptr, {}, &korva::ComandosJanela::B_LocalizaClick},
};

// "&Novo", "&Altera", "&Exclui" | "&Localiza", "&Filtro" | "&Sair".
const std::pair<const char*, int> kOrdemBarra[] = {
    {"B_Novo", 0},   {"B_Altera", 1},    {"B_Exclui", 2}, {"ToolButton5", 3}, {"btnLocaliza", 4},
    {"B_Filtro", 5}, {"ToolButton6", 6}, {"B_Sair", 7},   {"B_Print", 8},
    {"BtneDoc", 9},
};

// Text that is not a date counts as today, so the period parameters get a valid date even from an
// empty box.
QDate DataDoCampo(const QLineEdit* edit)
{
    return korva::StrToDateDef(edit->text(), platform::Clock::Today());
}

QDateTime InicioDoDia(const QDate& data) { return QDateTime(data, QTime(0, 0)); }

}  // namespace

TF_Nota_Entrada_Novo::TF_Nota_Entrada_Novo(QObject* owner) : TF_EntryGrid2(owner)
{
    SetName(QStringLiteral("F_Nota_Entrada_Novo"));
    SetCaption(QStringLiteral("Notas Entrada"));
    resize(1100, 620);

    for (platform::db::DataSet* dataSet : std::initializer_list<platform::db::DataSet*>{
             &Q_Nota_Entrada, &Q_Empresa, &Q_NotaEntradaParametro, &Q_ConfigKorva, &qryFluxoEntrada})
        dataSet->SetDatabase(&Data_Base());
    Q_Nota_Entrada.Name = QStringLiteral("Q_Nota_Entrada");
    Q_Nota_Entrada.SQL().SetText(SQLListaNotaEntrada());
    // The hooks run at every open, whoever starts it: BeforeOpen picks the SQL block, AfterOpen
    // reloads the parameters and formats, and AfterScroll follows the current row.
    Q_Nota_Entrada.BeforeOpen = [this](platform::db::DataSet&) { Q_Nota_EntradaBeforeOpen(); };
    Q_Nota_Entrada.AfterOpen = [this](platform::db::DataSet&) { Q_Nota_EntradaAfterOpen(); };
    Q_Nota_Entrada.AfterScroll = [this](platform::db::DataSet&) { Q_Nota_EntradaAfterScroll(); };

    // Code 0 stands for all companies. Places that need one real company replace it with
    // RetornaEmpresa or refuse it.
    Q_Empresa.SQL().SetText(QStringLiteral(R"SQL(SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL, CGC
  FROM KORVA_FIS.EMPRESA
 WHERE KORVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
UNION ALL
SELECT 0, '<Todas>', NULL
 ORDER BY 2)SQL"));
    Q_NotaEntradaParametro.SQL().SetText(QStringLiteral(R"SQL(SELECT MASCARA_NUMERO_DOCUMENTO, PERMITE_VARIAS_ORDENS_COMPRA, UTILIZA_CONSOLE_DIVERGENCIA
  FROM KORVA_MAT.NOTA_ENTRADA_PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL"));
    Q_ConfigKorva.SQL().SetText(
        QStringLiteral("SELECT CODIGO_PAIS_EMPRESA, CALCULO_FATURAMENTO FROM KORVA.CONFIG_KORVA"));
    qryFluxoEntrada.SQL().SetText(
        QStringLiteral("SELECT FLUXO_ENTRADA FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :P_CODIGO_EMPRESA"));
    SP_DESCRICAO_SITUACAO_TELAS.SetDatabase(&Data_Base());
    SP_DESCRICAO_SITUACAO_TELAS.StoredProcName = QStringLiteral("korva_nfe.descricao_situacao_telas");
    // SITUACAO works in both directions: it goes in as a screen code and comes back as the caption
    // to show. AplicaLegendasSituacao depends on this.
    SP_DESCRICAO_SITUACAO_TELAS.Params().Add(QStringLiteral("SITUACAO"), ParamDirection::InputOutput, FieldType::String);
    SP_DESCRICAO_SITUACAO_TELAS.Params().Add(QStringLiteral("COR_LABEL"), ParamDirection::Output, FieldType::String);
    SP_SET_NOTA_SUPRIMENTO.SetDatabase(&Data_Base());
    SP_SET_NOTA_SUPRIMENTO.StoredProcName = QStringLiteral("pkg_nota_entrada.set_nota_suprimento");
    SP_SET_NOTA_SUPRIMENTO.Params().Add(QStringLiteral("P_VALOR"), ParamDirection::Input, FieldType::Integer);
    SP_SET_NOTA_SUPRIMENTO.EndsWithCommit = true;

    // Creates the buttons and menu items described in kAcoesLista, so it has to come before the
    // lookups by name below.
    korva::MontaAcoes(*this, *this, korva::Lista2, ToolBar1, PopupMenu1, kAcoesLista, int(std::size(kAcoesLista)));
    btnLocaliza = korva::BotaoDaBarra(*ToolBar1, "btnLocaliza");
    BtneDoc = korva::BotaoDaBarra(*ToolBar1, "BtneDoc");
    b_imprime_nota = korva::BotaoDaBarra(*ToolBar1, "b_imprime_nota");
    BtnImprime1 = korva::BotaoDaBarra(*ToolBar1, "BtnImprime1");
    b_recibo = korva::BotaoDaBarra(*ToolBar1, "b_recibo");
    On(b_imprime_nota, &QToolButton::clicked, this, &TF_Nota_Entrada_Novo::b_imprime_notaClick);
    On(BtnImprime1, &QToolButton::clicked, this, &TF_Nota_Entrada_Novo::BtnImprime1Click);
    On(b_recibo, &QToolButton::clicked, this, &TF_Nota_Entrada_Novo::b_reciboClick);
    // The workstation's dot-matrix printer; its jobs show on screen first.
    CriaImpressora = [] {
        auto impressora = std::make_unique<platform::dotmatrix::TRDprint>();
        impressora->OpcoesPreview().Preview = true;
        return impressora;
    };
    eDoc1 = korva::ItemDoMenu(*PopupMenu1, "eDoc1");
    // Printing starts hidden; AtualizaImpressao shows it when the current invoice qualifies.
    B_Print->hide();
    Imprime1->setVisible(false);
    for (const auto& [nome, tag] : kOrdemBarra) {
        // A name without a control on the bar is passed over, so the table may list buttons that
        // are not there.
        if (auto* controle = ToolBar1->findChild<QWidget*>(QLatin1String(nome)))
            korva::DefineTag(controle, tag);
    }

    // The Ui object just holds pointers and can be local: the widgets belong to the window, and
    // the members below keep the pointers that are needed later.
    Ui::TF_Nota_Entrada_Novo ui;
    MontaCorpo(*this, ui);
    pgPrincipal = ui.pgPrincipal;
    tsNotasEntrada = ui.tsNotasEntrada;
    Combo_Empresa = ui.Combo_Empresa;
    CkbAbertas = ui.CkbAbertas;
    CkbAdvertencia = ui.CkbAdvertencia;
    CkbDivergentes = ui.CkbDivergentes;
    CkbCanceladas = ui.CkbCanceladas;
    CkbDenegadas = ui.CkbDenegadas;
    CkbFechadas = ui.CkbFechadas;
    ChkAgAnalise = ui.ChkAgAnalise;
    ChkAnalisado = ui.ChkAnalisado;
    lbSituacao = ui.lbSituacao;
    lbPeriodoEntrada = ui.lbPeriodoEntrada;
    DataInicialEd = ui.DataInicialEd;
    DataFinalEd = ui.DataFinalEd;
    ComboCampo = ui.ComboCampo;
    ComboOperador = ui.ComboOperador;
    Word_Search = ui.Word_Search;
    lbEmitente = ui.lbEmitente;
    btnPesquisaEmitente = ui.btnPesquisaEmitente;
    grd_NotasEntrada = ui.grd_NotasEntrada;
    btn_ExportaExcelNotaEntrada = ui.btn_ExportaExcelNotaEntrada;
    tsImportacaoXML = ui.tsImportacaoXML;
    tsMultiCte = ui.tsMultiCte;
    // These three calls use the pointers copied above and the toolbar buttons looked up earlier,
    // so they stay at the end.
    ConfiguraGrade();
    LigaControles();
    MontaAbasDocumentos();
}

// The two document tabs have no search box or company box of their own. They call back into this
// window to search, to read the company and to move to an invoice by its key.
void TF_Nota_Entrada_Novo::MontaAbasDocumentos()
{
    On(BtneDoc, &QToolButton::clicked, this, &TF_Nota_Entrada_Novo::BtneDocClick);
    On(eDoc1, &QAction::triggered, [this] { BtneDoc->click(); });
    On(btn_ExportaExcelNotaEntrada, &QToolButton::clicked, this,
       &TF_Nota_Entrada_Novo::btn_ExportaExcelNotaEntradaClick);

    tsImportacaoXML->OnLocaliza = [this] { btnLocalizaClick(); };
    tsImportacaoXML->EmpresaLista = [this] { return EmpresaDaCaixa(); };
    tsImportacaoXML->OnExportarXml = [this] { cxButton2Click(); };
    tsMultiCte->OnLocaliza = [this] { btnLocalizaClick(); };
    tsMultiCte->EmpresaLista = [this] { return EmpresaDaCaixa(); };
    tsMultiCte->OnPosiciona = [this](const QString& chave, bool temNota, const QString& situacao) {
        PosicionaChave(chave, temNota, situacao);
    };
    // The factory is optional; F_Dados_XML_Novo is assigned when one has been registered.
    if (const auto cria = korva::nota_entrada::OrigemDocumentoXmlRegistrada())
        F_Dados_XML_Novo = cria(this);
}

TF_Nota_Entrada_Novo::~TF_Nota_Entrada_Novo()
{
    if (F_Nota_Entrada_Novo == this)
        F_Nota_Entrada_Novo = nullptr;
    // The detail is bound to the list's dataset: it goes first.
    Cabecalho.SetDetalhe(nullptr);
    delete findChild<TF_Nota_Entrada_Detalhe_Novo*>(QString(), Qt::FindDirectChildrenOnly);
    // The list dataset goes with this object, before the base would close it.
    MainTable = nullptr;
    MainTableFiltro = nullptr;
    // With the screen switched off, FormShow returned before setting the flag that is reset below,
    // so there is nothing to undo.
    if (!vAtivaCadNotaEntrada)
        return;
    // A destructor is noexcept by default and an exception leaving it would end the program, so
    // the database calls go through RunGuarded.
    RunGuarded(this, [this] {
        Q_Nota_Entrada.Close();
        // Takes back the 1 that FormShow set.
        SP_SET_NOTA_SUPRIMENTO.ParamByName(QStringLiteral("P_VALOR"))->SetAsInteger(0);
        SP_SET_NOTA_SUPRIMENTO.ExecProc();
    });
}

// --- controls ------------------------------------------------------------------------

void TF_Nota_Entrada_Novo::LigaControles()
{
    // The box index is cast straight to CampoPesquisa, so the order of these items has to match
    // the order of that enum.
    ComboCampo->addItems(CamposPesquisa());
    ComboOperador->addItems(OperadoresPesquisa());
    On(pgPrincipal, &QTabWidget::currentChanged, this, &TF_Nota_Entrada_Novo::pgPrincipalChange);
    // The activated signal comes from a choice by the user. SelecionaEmpresa and the code that
    // sets the search field can therefore change a box without starting a search.
    On(Combo_Empresa, &QComboBox::activated, this, &TF_Nota_Entrada_Novo::Combo_EmpresaCloseUp);
    On(ComboCampo, &QComboBox::activated, this, &TF_Nota_Entrada_Novo::ComboCampoCloseUp);
    On(ComboOperador, &QComboBox::activated, this, &TF_Nota_Entrada_Novo::ComboOperadorCloseUp);
    On(Word_Search, &QLineEdit::textChanged, this, &TF_Nota_Entrada_Novo::Word_SearchChange);
    On(btnPesquisaEmitente, &QToolButton::clicked, this, &TF_Nota_Entrada_Novo::btnPesquisaEmitenteClick);
    // Returning false lets the line edit handle the focus event as well.
    OnEvent(Word_Search, QEvent::FocusOut, [this](QEvent&) {
        Word_SearchExit();
        return false;
    });
}

void TF_Nota_Entrada_Novo::ConfiguraGrade()
{
    korva::DefineClasse(grd_NotasEntrada, QStringLiteral("TcxGrid"));
    grd_NotasEntrada->SetDataSource(&DS_Nota_Entrada);
    grd_NotasEntrada->SetReadOnly(true);
    grd_NotasEntrada->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : kColunasGrade) {
        GridColumn* coluna = grd_NotasEntrada->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    grd_NotasEntrada->OnDrawColumnCell = [this](const GridCell& cell, CellStyle& style) {
        view_NotasEntradaCustomDrawCell(cell, style);
    };
    grd_NotasEntrada->OnTitleClick = [this](GridColumn& coluna) { OnCliqueTitulo(coluna); };
    // The button, the history and the tooltip are set up together, and skipped together if the
    // column does not exist.
    if (GridColumn* mde = grd_NotasEntrada->Columns().ColumnByFieldName(QStringLiteral("ULTIMO_EVENTO"))) {
        mde->SetButtonStyle(GridColumn::ButtonStyle::Ellipsis);
        // Only an imported or confirmed invoice has a manifest history to show.
        grd_NotasEntrada->OnShowEditButton = [](const GridCell& cell) {
            return cell.FieldText(QStringLiteral("IMPORTADA_D")) == QLatin1String("Sim")
                   || cell.FieldText(QStringLiteral("MDE")) == QLatin1String("Sim/Confirmado");
        };
        grd_NotasEntrada->OnEditButtonClick = [this](GridColumn&) { HistoricoManifestoClick(); };
        // The event is watched on the viewport because its position is then in the coordinates
        // that indexAt in DicaNotas expects.
        OnEvent(grd_NotasEntrada->viewport(), QEvent::ToolTip, [this](QEvent& evento) {
            const auto& ajuda = static_cast<QHelpEvent&>(evento);
            const QString dica = DicaNotas(ajuda.pos());
            if (dica.isEmpty())
                return false;
            QToolTip::showText(ajuda.globalPos(), dica, grd_NotasEntrada->viewport());
            return true;
        });
    }
    On(grd_NotasEntrada, &QAbstractItemView::doubleClicked, this, &TF_Nota_Entrada_Novo::view_NotasEntradaDblClick);
    cxGridBandTV = grd_NotasEntrada;
}

// --- lifecycle ---------------------------------------------------------------------

void TF_Nota_Entrada_Novo::FormCreate()
{
    TF_EntryGrid2::FormCreate();
    vAtivaCadNotaEntrada = true;
    const QVariant ativa = korva::RetornaConfig(QStringLiteral("ATIVA_NOTA_ENTRADA_UNIFICADA"));
    // The screen is refused when the setting exists and is 0. A missing setting leaves it active.
    if (ativa.isValid() && ativa.toInt() == 0) {
        vAtivaCadNotaEntrada = false;
        MessageDlg(QStringLiteral("É necessário configurar o sistema para ativar a utilização da tela! Ative o "
                                  "parâmetro \"Ativa Nota de Entrada Unificada\" nas Configurações do Sistema!\" "),
                   mtError, {mbOK});
    } else {
        // Keeps the statement with its filter marker in place. Each search starts again from this
        // text, so conditions of earlier searches do not pile up.
        SQLOriginalNotaEntrada = Q_Nota_Entrada.SQL().Text();
        MainTable = &Q_Nota_Entrada;
        // The detail is created in this branch alone, so its pointer has to be tested before use;
        // B_NovoClick returns when it is null.
        F_Nota_Entrada_Detalhe_Novo = CreateForm<TF_Nota_Entrada_Detalhe_Novo>(this);
        F_Nota_Entrada_Detalhe_Novo->VinculaCabecalho(DS_Nota_Entrada, Q_Nota_Entrada);
        Cabecalho.SetDetalhe(F_Nota_Entrada_Detalhe_Novo);
    }
    CarregaEmpresas();
    const qint64 empresa = EmpresaDaCaixa();
    // Parameters belong to one company, so with code 0 in the box those of RetornaEmpresa are read
    // instead.
    LeParametrosEmpresa(empresa > 0 ? empresa : korva::RetornaEmpresa().toLongLong());
    ExibeSituacoesConsole();
    // The box keeps its own copy of captions and codes, so closing the query does not empty it.
    // FormShow loads the companies again.
    Q_Empresa.Close();
    Q_NotaEntradaParametro.Close();
}

void TF_Nota_Entrada_Novo::FormShow()
{
    if (!vAtivaCadNotaEntrada) {
        // The window closes itself right after it is shown.
        QTimer::singleShot(0, this, [this] { RunGuarded(this, [this] { Close(); }); });
        return;
    }
    korva::OrganizaToolBar(ToolBar1);
    pgPrincipal->setCurrentWidget(tsNotasEntrada);
    // Choosing the field from code does not run ComboCampoCloseUp, so the look for a search by
    // document is set by hand: no issuer name, no issuer button, full width.
    lbEmitente->hide();
    btnPesquisaEmitente->hide();
    Word_Search->setFixedWidth(kLarguraPesquisa);
    ComboCampo->setCurrentIndex(int(CampoPesquisa::Documento));

    DefinePeriodoNotas();
    // Each tab gets its own period, counted from the server's date and not the workstation's.
    tsImportacaoXML->DefinePeriodo(korva::RetornaDataServidor().date());
    tsMultiCte->DefinePeriodo(korva::RetornaDataServidor().date());
    Q_ConfigKorva.Close();
    Q_ConfigKorva.Open();
    vCalculoFaturamento = Q_ConfigKorva.FieldByName("CALCULO_FATURAMENTO")->AsString();
    AplicaLegendasSituacao();
    CarregaEmpresas();
    // Replaces whatever company CarregaEmpresas kept: the window starts on the company of
    // RetornaEmpresa.
    SelecionaEmpresa(korva::RetornaEmpresa().toLongLong());
    DefinePeriodoNotas();

    // The parameters are filled before the base FormShow because the list is read right after it,
    // with no Open of its own here.
    auto parametro = [this](const char* nome) { return Q_Nota_Entrada.ParamByName(QLatin1String(nome)); };
    parametro("CODIGO_EMPRESA")->SetAsInteger(EmpresaDaCaixa());
    // The first list uses each situation's default from the table, not the state of its check box.
    // Later searches read the boxes.
    for (const Situacao& situacao : Situacoes())
        parametro(situacao.parametro)->SetAsString(situacao.marcadaAoAbrir ? QStringLiteral("S") : QStringLiteral("N"));
    // 0 means no single invoice was asked for, so BeforeOpen turns the period block on.
    parametro("CHAVE")->SetAsInteger(0);
    parametro("DATA_INICIAL")->SetAsDateTime(InicioDoDia(DataDoCampo(DataInicialEd)));
    parametro("DATA_FINAL")->SetAsDateTime(InicioDoDia(DataDoCampo(DataFinalEd)));

    TF_EntryGrid2::FormShow();
    grd_NotasEntrada->resizeColumnsToContents();

    // Stays at 1 while the window is in use; the destructor sets it back to 0.
    SP_SET_NOTA_SUPRIMENTO.ParamByName(QStringLiteral("P_VALOR"))->SetAsInteger(1);
    SP_SET_NOTA_SUPRIMENTO.ExecProc();

    qryFluxoEntrada.Close();
    vFluxoEntrada.clear();
    // The flow is read for the company of the current row, not the one in the box, which may stand
    // for all. With an empty list it stays blank.
    if (!Q_Nota_Entrada.IsEmpty()) {
        qryFluxoEntrada.ParamByName(QStringLiteral("P_CODIGO_EMPRESA"))
            ->SetValue(Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA")->Value());
        qryFluxoEntrada.Open();
        vFluxoEntrada = qryFluxoEntrada.FieldByName("FLUXO_ENTRADA")->AsString();
    }
    v_AprovacaoTituloPagar = false;

    // No parameter row gives a null result, and the values below then fall back to 0, with the
    // Multi CTe tab hidden. The NVL does the same for a row whose integration column is null.
    const auto parametros = korva::RetornaValoresCampos(
        "korva_ven.parametros",
        korva::ExpressaoSql(QStringLiteral("utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor, "
                                           "NVL(ativar_integracao_multi_cte, 0) ativar_integracao_multi_cte")),
        "codigo_empresa", {}, korva::RetornaEmpresa());
    utiliza_nfe = parametros ? int(parametros->ParamByName(QStringLiteral("utiliza_nfe"))->AsInteger()) : 0;
    tipo_ambiente = parametros ? int(parametros->ParamByName(QStringLiteral("identificacao_ambiente_nfe"))->AsInteger()) : 0;
    tipo_emissor = parametros ? int(parametros->ParamByName(QStringLiteral("tipo_emissor"))->AsInteger()) : 0;
    const bool multiCte =
        parametros && parametros->ParamByName(QStringLiteral("ativar_integracao_multi_cte"))->AsInteger() == 1;
    // Hiding takes away the tab's header, not its page, so tsMultiCte can still be used by the
    // rest of the code.
    pgPrincipal->setTabVisible(pgPrincipal->indexOf(tsMultiCte), multiCte);
    tsImportacaoXML->AtualizaBotoesIgnorar();
}

void TF_Nota_Entrada_Novo::CarregaEmpresas()
{
    // -1 marks a box with nothing chosen yet, because 0 is a real choice. A box on code 0 is put
    // back on 0, while an empty one goes to the company of RetornaEmpresa.
    const qint64 atual = Combo_Empresa->currentIndex() >= 0 ? EmpresaDaCaixa() : -1;
    Q_Empresa.Close();
    Q_Empresa.Open();
    Combo_Empresa->clear();
    for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next())
        Combo_Empresa->addItem(Q_Empresa.FieldByName("RAZAO_SOCIAL")->AsString(),
                               Q_Empresa.FieldByName("CODIGO_EMPRESA")->AsLargeInt());
    SelecionaEmpresa(atual >= 0 ? atual : korva::RetornaEmpresa().toLongLong());
}

// An empty box has no data and also yields 0, the code for all companies.
qint64 TF_Nota_Entrada_Novo::EmpresaDaCaixa() const { return Combo_Empresa->currentData().toLongLong(); }

void TF_Nota_Entrada_Novo::SelecionaEmpresa(qint64 CodigoEmpresa)
{
    const int indice = Combo_Empresa->findData(CodigoEmpresa);
    // An unknown company leaves the current choice as it was.
    if (indice >= 0)
        Combo_Empresa->setCurrentIndex(indice);
}

void TF_Nota_Entrada_Novo::DefinePeriodoNotas()
{
    const QDate hoje = korva::RetornaDataServidor().date();
    // The period covers the last 60 days up to the server's date. On 31 March of a common year it
    // starts on 30 January.
    DataInicialEd->setText(korva::DateToStr(hoje.addDays(-kDiasPeriodoNotas)));
    DataFinalEd->setText(korva::DateToStr(hoje));
}

void TF_Nota_Entrada_Novo::LeParametrosEmpresa(qint64 CodigoEmpresa)
{
    Q_NotaEntradaParametro.Close();
    Q_NotaEntradaParametro.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(CodigoEmpresa);
    Q_NotaEntradaParametro.Open();
}

void TF_Nota_Entrada_Novo::ExibeSituacoesConsole()
{
    // With the console in use the two analysis boxes are shown and CkbFechadas moves to stand
    // after them; otherwise the row stays as designed.
    const bool console =
        Q_NotaEntradaParametro.FieldByName("UTILIZA_CONSOLE_DIVERGENCIA")->AsInteger() == 1;
    ChkAgAnalise->setVisible(console);
    ChkAnalisado->setVisible(console);
    if (console) {
        // The layout is found by its object name in the form, so renaming it there breaks this
        // lookup.
        auto* linha = CkbFechadas->parentWidget()->findChild<QHBoxLayout*>(QStringLiteral("linhaSituacao"));
        linha->removeWidget(CkbFechadas);
        // The position is computed after the removal, which may have shifted the others. If
        // ChkAnalisado is then at 7, CkbFechadas goes in at 8.
        linha->insertWidget(linha->indexOf(ChkAnalisado) + 1, CkbFechadas);
    }
}

// Puts caption and colour from the database on each situation box. The colour stored in the box's
// palette is read again by the row drawing and copied to the legend of the export window, so it is
// the single source for both.
void TF_Nota_Entrada_Novo::AplicaLegendasSituacao()
{
    for (const Situacao& situacao : Situacoes()) {
        // Has to be set again in each round, because the previous call left a caption in this
        // parameter.
        SP_DESCRICAO_SITUACAO_TELAS.ParamByName(QStringLiteral("SITUACAO"))->SetAsString(situacao.codigoTela);
        SP_DESCRICAO_SITUACAO_TELAS.ParamByName(QStringLiteral("COR_LABEL"))->Clear();
        SP_DESCRICAO_SITUACAO_TELAS.ExecProc();
        QCheckBox* caixa = CaixaSituacao(situacao.codigo);
        caixa->setText(SP_DESCRICAO_SITUACAO_TELAS.ParamByName(QStringLiteral("SITUACAO"))->AsString());
        QPalette paleta = caixa->palette();
        paleta.setColor(QPalette::WindowText,
                        CorPorNome(SP_DESCRICAO_SITUACAO_TELAS.ParamByName(QStringLiteral("COR_LABEL"))->AsString()));
        caixa->setPalette(paleta);
    }
}

// Goes from a situation code to the name of its widget and then to the widget. An unknown code
// gives null, so a caller passing a code from the data has to test the result; the loops over
// Situacoes pass codes from the table itself.
QCheckBox* TF_Nota_Entrada_Novo::CaixaSituacao(QChar Codigo) const
{
    const Situacao* situacao = SituacaoDoCodigo(Codigo);
    return situacao ? findChild<QCheckBox*>(QLatin1String(situacao->caixa)) : nullptr;
}

// --- the list dataset ----------------------------------------------------------------

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeOpen()
{
    // Starts with the period block off and then turns on one block: DATA when CHAVE is 0, or the
    // CHAVE block for a single invoice.
    korva::AtivaBlocoSQL(Q_Nota_Entrada, {QStringLiteral("DATA")}, false);
    // A caller that opens the list on one invoice ignores the entry period.
    if (Q_Nota_Entrada.ParamByName(QStringLiteral("CHAVE"))->AsInteger() == 0)
        korva::AtivaBlocoSQL(Q_Nota_Entrada, {QStringLiteral("DATA")}, true);
    else
        korva::AtivaBlocoSQL(Q_Nota_Entrada, {QStringLiteral("CHAVE")}, true);
    Q_Nota_Entrada.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetDataType(FieldType::Float);
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterOpen()
{
    // An open that comes before FormShow has loaded the configuration still finds it here.
    if (!Q_ConfigKorva.Active())
        Q_ConfigKorva.Open();
    const qint64 empresa = EmpresaDaCaixa();
    // Comes before the formats, which read the document mask from this query. Code 0 is replaced
    // by the company of RetornaEmpresa.
    LeParametrosEmpresa(empresa != 0 ? empresa : korva::RetornaEmpresa().toLongLong());
    AplicaFormatosNotas(Q_Nota_Entrada);
    AtualizaImpressao();
}

// Also called for the export window's query through FormatosDaLista. A query passed in must
// therefore contain the access key, the document number and every field of both format arrays,
// VALOR_TITULO included.
void TF_Nota_Entrada_Novo::AplicaFormatosNotas(platform::db::Query& Notas) const
{
    // The document mask depends on the country code and on the parameter query being open. The
    // other formats are set in any case.
    if (CodigoPaisEmpresa().toInt() == 5860 && Q_NotaEntradaParametro.Active()) {
        const QString mascara = Q_NotaEntradaParametro.FieldByName("MASCARA_NUMERO_DOCUMENTO")->AsString();
        Notas.FieldByName("NOTA_ENTRADA")->DisplayFormat = mascara;
        Notas.FieldByName("NOTA_ENTRADA")->EditMask = mascara;
    }
    Notas.FieldByName("CHAVE_ACESSO_NFE")->EditMask = QLatin1String(kMascaraChaveAcesso);
    for (const char* campo : kFormatoValor)
        Notas.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral("###,###,##0.00");
    for (const char* campo : kFormatoQuantidade)
        Notas.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral(",0.00");
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterScroll()
{
    Cabecalho.Detalhe().ExibeChaveValidaSefaz(
        Q_Nota_Entrada.FieldByName("IMPORTADA")->AsInteger() == 1);
    AtualizaImpressao();
}

// Whether the invoice can be printed depends on the current row, so this runs after an open and
// again after each move. Button and menu item change together.
void TF_Nota_Entrada_Novo::AtualizaImpressao()
{
    const bool emitida = NotaEmitidaComNFe();
    B_Print->setVisible(emitida);
    B_Print->setEnabled(emitida);
    Imprime1->setVisible(emitida);
    Imprime1->setEnabled(emitida);
}

bool TF_Nota_Entrada_Novo::NotaEmitidaComNFe() const
{
    // The order of the tests matters: the field is read once the dataset is known to be open and
    // to have a row.
    return Q_Nota_Entrada.Active() && !Q_Nota_Entrada.IsEmpty()
           && korva::nota_entrada::ImprimeComoNFe(int(Q_Nota_Entrada.FieldByName("IMPRIME_NOTA")->AsInteger()),
                                                  utiliza_nfe);
}

void TF_Nota_Entrada_Novo::B_PrintClick()
{
    // Tests again rather than relying on the button's state, so a call by another route does
    // nothing on an invoice that does not qualify.
    if (!NotaEmitidaComNFe())
        return;
    korva::nota_entrada::GeraNFeDaNotaEntrada(this, Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger());
}

QVariant TF_Nota_Entrada_Novo::EmpresaSelecionada() const { return EmpresaDaCaixa(); }

QVariant TF_Nota_Entrada_Novo::CodigoPaisEmpresa() const
{
    // Before the configuration query is open, the value comes from RetornaConfig, so callers need
    // not mind the order.
    return Q_ConfigKorva.Active() ? Q_ConfigKorva.FieldByName("CODIGO_PAIS_EMPRESA")->Value()
                                  : korva::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA"));
}

// --- search ----------------------------------------------------------------------------

bool TF_Nota_Entrada_Novo::NaAbaNotas() const { return pgPrincipal->currentWidget() == tsNotasEntrada; }

// Searches on the visible tab. For the invoices it checks the dates and the text, puts the
// condition into the saved SQL, sets the parameters and opens the list. Checks that can stop the
// search come before Close, so a refused search leaves the old list on screen.
void TF_Nota_Entrada_Novo::btnLocalizaClick()
{
    if (!NaAbaNotas()) {
        LocalizaOutraAba();
        return;
    }
    // An impossible date would list nothing without a word.
    for (platform::ui::DateEdit* data : {DataInicialEd, DataFinalEd})
        if (data->isEnabled() && !data->Empty() && !data->Date().isValid()) {
            data->setFocus();
            data->CheckDate();
        }
    const auto campo = CampoPesquisa(ComboCampo->currentIndex());
    const QString texto = Word_Search->text().trimmed();
    // A text the field cannot search is refused before the list is touched.
    const std::optional<CondicaoPesquisa> condicao = CondicaoDaPesquisa(ColunasPesquisaNotaEntrada());
    Q_Nota_Entrada.Close();
    QString sql = SQLOriginalNotaEntrada;
    // Without a search text the statement goes in unchanged, and period, company and situations
    // alone limit the list.
    if (condicao)
        sql.replace(QLatin1String(kMarcadorFiltro), condicao->sql);
    Q_Nota_Entrada.SQL().SetText(sql);
    // The filter works on top of the search: its statement and parameters.
    SQL_INICIAL_Filtro = sql;

    // The parameters are set after the SQL text, because they belong to the statement just
    // assigned.
    auto parametro = [this](const char* nome) { return Q_Nota_Entrada.ParamByName(QLatin1String(nome)); };
    parametro("CODIGO_EMPRESA")->SetAsInteger(EmpresaDaCaixa());
    if (condicao) {
        // A number for some fields, a text for others: the type of an earlier search goes.
        parametro("VALOR_PESQUISA")->SetDataType(FieldType::Unknown);
        parametro("VALOR_PESQUISA")->SetValue(condicao->valor);
    }
    // A key finds its invoice whatever the situation and the date.
    const bool porChave = campo == CampoPesquisa::ChaveAcesso && !texto.isEmpty();
    parametro("ELIMINAR_FILTRO_DATA")->SetAsInteger(porChave ? 1 : 0);
    for (const Situacao& situacao : Situacoes()) {
        // With CkbFechadas unchecked its parameter gets "N" in an ordinary search, but "S" when
        // searching by access key.
        const bool admite = porChave || CaixaSituacao(situacao.codigo)->isChecked();
        parametro(situacao.parametro)->SetAsString(admite ? QStringLiteral("S") : QStringLiteral("N"));
    }
    // Clears a single-invoice request left by a caller, so that BeforeOpen chooses the period
    // block.
    parametro("CHAVE")->SetAsInteger(0);
    parametro("DATA_INICIAL")->SetAsDateTime(InicioDoDia(DataDoCampo(DataInicialEd)));
    parametro("DATA_FINAL")->SetAsDateTime(InicioDoDia(DataDoCampo(DataFinalEd)));

    Q_Nota_Entrada.Open();
    // Repainting is held back while the widths change, so the grid is drawn once with its final
    // columns.
    grd_NotasEntrada->setUpdatesEnabled(false);
    grd_NotasEntrada->resizeColumnsToContents();
    grd_NotasEntrada->setUpdatesEnabled(true);
}

// An empty search box returns nullopt, meaning no condition. Text that the chosen field cannot
// take shows a message and aborts, so a caller can read nullopt as "no filter" and never as
// "invalid".
std::optional<CondicaoPesquisa> TF_Nota_Entrada_Novo::CondicaoDaPesquisa(const ColunasPesquisa& Colunas)
{
    const QString texto = Word_Search->text().trimmed();
    if (texto.isEmpty())
        return std::nullopt;
    std::optional<CondicaoPesquisa> condicao =
        MontaCondicaoPesquisa(CampoPesquisa(ComboCampo->currentIndex()), ComboOperador->currentText(), texto, Colunas);
    if (!condicao) {
        MessageBox(QStringLiteral("Conteúdo digitado é inválido para pesquisar o campo \"") + ComboCampo->currentText()
                       + QStringLiteral("\"."),
                   QStringLiteral("Informação"), MB_OK | MB_ICONINFORMATION);
        Word_Search->setFocus();
        platform::Abort();
    }
    return condicao;
}

void TF_Nota_Entrada_Novo::LocalizaOutraAba()
{
    // Both document tabs need one company; RecusaSemEmpresa aborts, so the lines below never run
    // for all of them.
    if (Combo_Empresa->currentText() == kTodas)
        RecusaSemEmpresa();
    const bool abaDocumentos = pgPrincipal->currentWidget() == tsImportacaoXML;
    const auto campo = CampoPesquisa(ComboCampo->currentIndex());
    const QString texto = Word_Search->text().trimmed();
    // The typed text is the same for either tab, but the columns it is compared with differ.
    const std::optional<CondicaoPesquisa> condicao =
        CondicaoDaPesquisa(abaDocumentos ? korva::nota_entrada::ColunasPesquisaDocumentosDestinados()
                                         : korva::nota_entrada::ColunasPesquisaMultiCte());
    const bool porChave = campo == CampoPesquisa::ChaveAcesso && !texto.isEmpty();
    if (abaDocumentos)
        tsImportacaoXML->Localiza(EmpresaDaCaixa(), condicao, porChave);
    else
        tsMultiCte->Localiza(condicao, porChave);
}

// Borrows the shared search box to look for one key, then gives the user's search back. With an
// invoice it goes to the invoice tab and may open the detail; without one it shows the key among
// the destined documents.
void TF_Nota_Entrada_Novo::PosicionaChave(const QString& Chave, bool TemNota, const QString& SituacaoNota)
{
    const int campo = ComboCampo->currentIndex();
    const QString operador = ComboOperador->currentText();
    const QString texto = Word_Search->text();
    const auto restaura = [&] {
        ComboCampo->setCurrentIndex(campo);
        ComboOperador->setCurrentText(operador);
        Word_Search->setText(texto);
    };
    // The field is set before the text, because setting the text fires Word_SearchChange, which
    // looks at the field to decide whether the filters are disabled.
    ComboCampo->setCurrentIndex(int(CampoPesquisa::ChaveAcesso));
    ComboOperador->setCurrentText(QStringLiteral("="));
    Word_Search->setText(Chave);
    try {
        if (!TemNota) {
            // Without the blocker the tab change would call pgPrincipalChange by itself, and the
            // call below would run it a second time.
            const QSignalBlocker semTroca(pgPrincipal);
            pgPrincipal->setCurrentWidget(tsImportacaoXML);
            pgPrincipalChange();
            // pgPrincipalChange searches this tab just when its list is closed or empty, so
            // results of an earlier search would otherwise stay.
            btnLocalizaClick();
        } else {
            {
                const QSignalBlocker semTroca(pgPrincipal);
                pgPrincipal->setCurrentWidget(tsNotasEntrada);
            }
            // On the invoice tab this searches every time, so the key is looked up without another
            // call.
            pgPrincipalChange();
            // Situations A and D go straight to the change form, provided the search found the
            // invoice. Others are just shown in the list.
            if ((SituacaoNota == QLatin1String("A") || SituacaoNota == QLatin1String("D")) && !Q_Nota_Entrada.IsEmpty())
                B_Altera->click();
        }
    } catch (...) {
        // Abort and database errors leave as exceptions, so the user's search is restored here too
        // before the exception goes on. Field goes back before text, for the same reason as above.
        restaura();
        throw;
    }
    restaura();
}

void TF_Nota_Entrada_Novo::BtneDocClick()
{
    // Without a current invoice the manager is opened with a null id.
    const QVariant idNotaFiscal = Q_Nota_Entrada.Active() && !Q_Nota_Entrada.IsEmpty()
                                      ? Q_Nota_Entrada.FieldByName("ID_NOTA_FISCAL")->Value()
                                      : QVariant();
    if (!korva::nota_entrada::AbreGerenciadorEDoc(idNotaFiscal))
        return;
    // Situations changed in the manager show at once.
    Q_Nota_Entrada.Close();
    // SQL and parameters are unchanged, so the same search is repeated.
    Q_Nota_Entrada.Open();
}

void TF_Nota_Entrada_Novo::HistoricoManifestoClick()
{
    if (!Q_Nota_Entrada.Active() || Q_Nota_Entrada.IsEmpty())
        return;
    // The same condition as the one that shows the button in the grid; the two have to be changed
    // together.
    if (Q_Nota_Entrada.FieldByName("IMPORTADA_D")->AsString() != QLatin1String("Sim")
        && Q_Nota_Entrada.FieldByName("MDE")->AsString() != QLatin1String("Sim/Confirmado"))
        return;
    MostraHistoricoManifesto(this, Q_Nota_Entrada.FieldByName("CHAVE_ACESSO_NFE")->AsString(), true);
}

// Opens the export window on today's date and the company of the list. Dates, company and formats
// are set before AtualizaDados because that call already runs the query with them.
void TF_Nota_Entrada_Novo::cxButton2Click()
{
    // The window has this one as owner, yet the unique_ptr deletes it on return; Qt then takes it
    // off the owner's list of children, so it is not deleted twice.
    std::unique_ptr<TF_Nota_Entrada_ExportarXml> janela(CreateForm<TF_Nota_Entrada_ExportarXml>(this));
    const QString hoje = korva::DateToStr(korva::RetornaDataServidor().date());
    janela->DataInicialEd->setText(hoje);
    janela->DataFinalEd->setText(hoje);
    janela->EmpresaDaLista = EmpresaDaCaixa();
    // Capturing this is sound because ShowModal returns before the list window can go away.
    janela->FormatosDaLista = [this](platform::db::Query& notas) { AplicaFormatosNotas(notas); };
    janela->AtualizaDados();
    const std::pair<QChar, QLabel*> legendas[] = {{u'A', janela->lbAbertas},    {u'V', janela->lbAdvertencias},
                                                  {u'D', janela->lbDivergentes}, {u'C', janela->lbCanceladas},
                                                  {u'R', janela->lbDenegadas},   {u'F', janela->lbFechadas}};
    // Copies the colours of the situation boxes, as loaded from the database, to the labels that
    // the export grid takes its row colours from.
    for (const auto& [codigo, rotulo] : legendas) {
        QPalette paleta = rotulo->palette();
        paleta.setColor(QPalette::WindowText, CaixaSituacao(codigo)->palette().color(QPalette::WindowText));
        rotulo->setPalette(paleta);
    }
    janela->ShowModal();
}

void TF_Nota_Entrada_Novo::btn_ExportaExcelNotaEntradaClick()
{
    if (Q_Nota_Entrada.Active() && !Q_Nota_Entrada.IsEmpty())
        korva::ExportaGridExcel(grd_NotasEntrada);
}

void TF_Nota_Entrada_Novo::Combo_EmpresaCloseUp() { btnLocalizaClick(); }

void TF_Nota_Entrada_Novo::ComboCampoCloseUp()
{
    // The old text was meant for the previous field. Clearing it also fires Word_SearchChange,
    // which enables again the filters that a key search had disabled.
    Word_Search->clear();
    lbEmitente->clear();
    const auto campo = CampoPesquisa(ComboCampo->currentIndex());
    // A search by issuer code needs a short box, which leaves room for the issuer's name and the
    // search button.
    const bool porEmitente = campo == CampoPesquisa::CodigoEmitente;
    lbEmitente->setVisible(porEmitente);
    btnPesquisaEmitente->setVisible(porEmitente);
    Word_Search->setFixedWidth(porEmitente ? kLarguraPesquisaCodigo : kLarguraPesquisa);
    ComboOperador->setCurrentText(OperadorInicial(campo));
    Word_Search->setFocus();
}

void TF_Nota_Entrada_Novo::ComboOperadorCloseUp() { Word_Search->setFocus(); }

void TF_Nota_Entrada_Novo::Word_SearchChange()
{
    const bool porChave = !Word_Search->text().trimmed().isEmpty()
                          && CampoPesquisa(ComboCampo->currentIndex()) == CampoPesquisa::ChaveAcesso;
    // The periods of the three tabs: a key is found whatever its date.
    for (QWidget* controle : std::initializer_list<QWidget*>{
             CkbAbertas, CkbDivergentes, CkbFechadas, CkbAdvertencia, CkbCanceladas, CkbDenegadas, DataInicialEd,
             DataFinalEd, lbSituacao, lbPeriodoEntrada, tsImportacaoXML->cxDataInicial, tsImportacaoXML->cxDataFinal,
             tsImportacaoXML->lbPeriodoEmissao, tsMultiCte->cxDataInicialMultiCTE, tsMultiCte->cxDataFinalMultiCTE,
             tsMultiCte->lbPeriodoEmissaoMultiCTE})
        controle->setEnabled(!porChave);
}

void TF_Nota_Entrada_Novo::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    // The base handler gets the key by reference and may change it, so the test below sees what is
    // left of it.
    TF_EntryGrid2::FormKeyDown(key, shift);
    // Enter in the search box searches (Word_SearchKeyDown); the window's
    // Enter rule then moves on as usual.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && focusWidget() == Word_Search && btnLocaliza->isEnabled())
        btnLocalizaClick();
}

// Shows the issuer's name beside the code. It runs when the box loses focus, and
// btnPesquisaEmitenteClick calls it after a choice.
void TF_Nota_Entrada_Novo::Word_SearchExit()
{
    if (CampoPesquisa(ComboCampo->currentIndex()) != CampoPesquisa::CodigoEmitente)
        return;
    const QString codigo = Word_Search->text().trimmed();
    bool numero = false;
    // The conversion just tests the text: "120" is looked up, while "12a" blanks the name without
    // a query.
    codigo.toDouble(&numero);
    // A code that is no number names no supplier.
    lbEmitente->setText(numero ? korva::RetornaValorCampo("korva_mat.fornecedor", "razao_social", "codigo_fornecedor",
                                                          {}, codigo)
                                     .toString()
                               : QString());
}

void TF_Nota_Entrada_Novo::btnPesquisaEmitenteClick()
{
    Word_Search->setFocus();
    F_PesquisaGlobal5Report->parametrosPesquisa.Sql =
        QStringLiteral(" SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", CGC \"CNPJ\" "
                       "FROM KORVA_MAT.FORNECEDOR ");
    const std::optional<QStringList> escolhido = F_PesquisaGlobal5Report->Open();
    if (!escolhido || escolhido->isEmpty())
        return;
    // The code is the first column of the query above, so the first value of the chosen row is the
    // one to search by.
    Word_Search->setText(escolhido->first());
    // The box has the focus and keeps it, so no focus-out event would bring the name.
    Word_SearchExit();
}

void TF_Nota_Entrada_Novo::pgPrincipalChange()
{
    const bool naAbaNotas = NaAbaNotas();
    // These commands work on the invoice list, so they are disabled while another tab is in front.
    for (QToolButton* botao : {B_Novo, B_Altera, B_Exclui, B_Filtro, BtneDoc, btn_ExportaExcelNotaEntrada})
        botao->setEnabled(naAbaNotas);
    eDoc1->setEnabled(naAbaNotas);
    // The invoice and Multi CTe tabs search again each time they are entered. The documents tab
    // keeps its rows and searches when its query is closed or empty; testing Active first avoids
    // asking a closed query for rows.
    if (naAbaNotas || pgPrincipal->currentWidget() == tsMultiCte
        || (pgPrincipal->currentWidget() == tsImportacaoXML
            && (!tsImportacaoXML->Q_ImportaXML.Active() || tsImportacaoXML->Q_ImportaXML.IsEmpty())))
        btnLocalizaClick();
}

// --- grid --------------------------------------------------------------------------

void TF_Nota_Entrada_Novo::view_NotasEntradaCustomDrawCell(const GridCell& Cell, CellStyle& Style)
{
    Style.Font.setBold(false);
    Style.Font.setItalic(false);
    const QString situacao = Cell.FieldText(QStringLiteral("SITUACAO"));
    // A situation code is one character; the size test also keeps at(0) away from an empty text.
    // An unknown code gives no box, and the row is black.
    const QCheckBox* caixa = situacao.size() == 1 ? CaixaSituacao(situacao.at(0)) : nullptr;
    Style.Foreground = caixa ? caixa->palette().color(QPalette::WindowText) : QColor(Qt::black);
    // Comes last so that the selected row is readable whatever its situation colour.
    if (Cell.Selected) {
        Style.Foreground = QColor(Qt::white);
        Style.Background = QColor(0x00, 0x00, 0x80);
    }
}

void TF_Nota_Entrada_Novo::view_NotasEntradaDblClick() { B_Altera->click(); }

QString TF_Nota_Entrada_Novo::DicaNotas(const QPoint& Ponto) const
{
    const QModelIndex celula = grd_NotasEntrada->indexAt(Ponto);
    // The history button is drawn on the current cell only.
    if (celula != grd_NotasEntrada->currentIndex() || !grd_NotasEntrada->EditButtonRect(celula).contains(Ponto))
        return {};
    return QStringLiteral("Histórico de Manifesto");
}

// --- new, change, delete ------------------------------------------------------------------

void TF_Nota_Entrada_Novo::RecusaSemEmpresa()
{
    // Explains the refusal, puts the box on the company of RetornaEmpresa so that the next try can
    // succeed, and aborts. Callers rely on it not returning.
    MessageBox(QStringLiteral("Empresa não foi selecionada."), QStringLiteral("Informação"), MB_OK | MB_ICONINFORMATION);
    SelecionaEmpresa(korva::RetornaEmpresa().toLongLong());
    Combo_Empresa->setFocus();
    platform::Abort();
}

void TF_Nota_Entrada_Novo::B_NovoClick()
{
    // A new invoice belongs to one company, so the choice of all is refused before the detail
    // opens.
    if (Combo_Empresa->currentText() == kTodas)
        RecusaSemEmpresa();
    if (!F_Nota_Entrada_Detalhe_Novo)
        return;
    // Unlocks the controls that B_AlteraClick locks, since both use the same detail form. A name
    // the form does not have returns null and is passed over.
    for (const char* nome : {"DBEdit5", "b_empresa", "DBDateEdit1", "dbDataEmissao"})
        if (auto* controle = F_Nota_Entrada_Detalhe_Novo->Controle(nome))
            controle->setEnabled(true);
    if (auto* empresa = F_Nota_Entrada_Detalhe_Novo->Controle("DBEdit5"))
        korva::DefineCor(empresa, korva::clWhite());
    F_Nota_Entrada_Detalhe_Novo->NovoRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::B_AlteraClick()
{
    Cabecalho.Detalhe().ExibePaginaItens();
    NotaImportadaXML = false;
    // Prepares the supplier or client side of the detail from the current row's DEVOLUCAO before
    // the record is opened for change.
    Cabecalho.Detalhe().HabilitaFornecedorOuCliente(Q_Nota_Entrada.FieldByName("DEVOLUCAO")->AsInteger());
    if (!F_Nota_Entrada_Detalhe_Novo)
        return;
    // Locked while an existing invoice is changed. Whatever is added here must also be in the list
    // in B_NovoClick, or it stays locked for the next new invoice.
    for (const char* nome : {"DBEdit5", "b_empresa", "DBDateEdit1"})
        if (auto* controle = F_Nota_Entrada_Detalhe_Novo->Controle(nome))
            controle->setEnabled(false);
    if (auto* empresa = F_Nota_Entrada_Detalhe_Novo->Controle("DBEdit5"))
        korva::DefineCor(empresa, korva::clMenu());
    F_Nota_Entrada_Detalhe_Novo->AlteraRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::B_ExcluiClick()
{
    // Any answer but Yes, closing the dialog included, leaves the invoice alone.
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    Cabecalho.Exclui();
}

// --- print, report and receipt ------------------------------------------------------

platform::dotmatrix::TRDprint& TF_Nota_Entrada_Novo::RDprint()
{
    // The printer is created on first use and kept as long as the window. Assigning another
    // CriaImpressora has an effect just until then.
    if (!rdprint_)
        rdprint_ = CriaImpressora();
    return *rdprint_;
}

void TF_Nota_Entrada_Novo::b_imprime_notaClick()
{
    // utiliza_nfe and tipo_ambiente are the values FormShow read, both 0 when the company has no
    // parameter row.
    korva::nota_entrada::ImprimeNota(listaImpressa_, utiliza_nfe, tipo_ambiente, b_imprime_nota);
}

void TF_Nota_Entrada_Novo::BtnImprime1Click() { korva::nota_entrada::RelatorioNotaUnica(listaImpressa_, BtnImprime1); }

void TF_Nota_Entrada_Novo::b_reciboClick() { korva::nota_entrada::ReciboMateriais(listaImpressa_, b_recibo); }
