/*
 * Runs the older incoming-invoice list: it builds the toolbar, filters and grid, queries
 * Q_Nota_Entrada and passes the list to the detail form, the e-document manager, the XML import
 * and the print routines. Filters travel as query parameters; on each opening the BeforeOpen hook
 * switches SQL blocks and the AfterOpen hook sets field formats. vAtivaCadNotaEntrada carries the
 * refusal decided in FormCreate on to FormShow and FormDestroy. The situation check boxes serve
 * both as filters and as the store of the row colours. The code needs construction, FormCreate,
 * FormShow and FormDestroy in that order.
 */
#include "src/invoice_entry/U_Nota_Entrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/RotinasQuery.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/forms/ToolBar.h"
#include "src/invoice_entry/GerenciadorEDoc.h"
#include "src/invoice_entry/NomeCor.h"
#include "src/invoice_entry/SQLNotaEntrada.h"
#include "src/invoice_entry/SituacaoNotaEntrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe.h"

#include "ui_U_Nota_Entrada.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

TF_Nota_Entrada* F_Nota_Entrada = nullptr;
korva::nota_entrada::OrigemDocumentoXml* F_Dados_XML = nullptr;

using platform::db::FieldType;
using platform::db::ParamDirection;
using namespace platform::ui;
using namespace korva::nota_entrada;

namespace {

// Must stay equal to the caption Q_Empresa gives to code 0, because btnImportaXMLClick recognises
// "no company chosen" by comparing this text with the company box.
const QString kTodas = QStringLiteral("<Todas>");
// Length in days of the default entry period, counted back from the server's date: on 31 March of
// a common year the period starts on 30 January.
constexpr int kDiasPeriodo = 60;

const char* const kFormatoValor[] = {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS",
                                     "VALOR_TOTAL", "VALOR_IPI", "VALOR_SERVICO", "VALOR_TITULO"};
const char* const kFormatoQuantidade[] = {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"};
// The key typed in groups; only its 44 digits are stored.
const char kMascaraChaveAcesso[] = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";

// Columns of the list: field and title.
const std::pair<const char*, const char*> kColunasGrade[] = {
    {"CODIGO_EMPRESA", "Emp."},
    {"CODIGO_MODELO_DOCUMENTO", "Mod."},
    {"ESPECIE", "Esp."},
    {"SERIE", "Série"},
    {"NOTA_ENTRADA", "Documento"},
    {"DESC_SITUACAO", "Situação"},
    {"DESC_FORMA_EMISSAO", "Modo"},
    {"SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria"},
    {"CODIGO_CLIENTE_FORNECEDOR", "Remetente"},
    {"NOME_CLIENTE_FORNECEDOR", "Razão Social"},
    {"DATA_EMISSAO", "Emissão"},
    {"DATA_ENTRADA", "Entrada"},
    {"VALOR_TOTAL", "Valor Total"},
    {"CRIACAO", "Criação"},
};

// The list's own commands beside the base list's: the e-document manager,
// the XML import and the query (F9), each menu item clicking its button.
const korva::AcaoJanela kAcoesLista[] = {
    {korva::Lista2, "b_imprime_nota", nullptr, "Impri&me Nota", "Imprime a nota no formulário pré-impresso", {}, nullptr},
    {korva::Lista2, "BtnImprime1", nullptr, "&Relatório", "Relatório da nota de entrada", {}, nullptr},
    {korva::Lista2, "b_recibo", nullptr, "Re&cibo", "Recibo de materiais da nota", {}, nullptr},
    {korva::Lista2, "BtneDoc", nullptr, "e&Doc", "Abrir gerenciador eDoc", {}, nullptr},
    {korva::Lista2, "btnImportaXML", nullptr, "&Importa XML", "Importa Nota atraves do Arquivo XML ", {}, nullptr},
    {korva::Lista2, nullptr, "eDoc1", "eDoc", nullptr, {}, nullptr},
    {korva::Lista2, nullptr, "ImportaXML1", "Importa XML", nullptr, {}, nullptr},
    {korva::Lista2, nullptr, "ExecutaConsulta1", "Executa Consulta", nullptr, QKeyCombination(Qt::Key_F9), nullptr},
};

// Toolbar positions by control name, written as tags in the constructor. A name that has no
// control on the bar is passed over there.
const std::pair<const char*, int> kOrdemBarra[] = {
    {"B_Novo", 0}, {"B_Altera", 1}, {"B_Exclui", 2}, {"B_Filtro", 3},
    {"BtneDoc", 4}, {"btnImportaXML", 5}, {"B_Sair", 6}, {"B_Print", 7},
};

// Both ends of the period reach the query as midnight at the start of their day. An invalid or
// empty date gives an invalid QDateTime, not some default day.
QDateTime InicioDoDia(const QDate& data) { return QDateTime(data, QTime(0, 0)); }

}  // namespace

TF_Nota_Entrada::TF_Nota_Entrada(QObject* owner) : TF_EntryGrid2(owner)
{
    SetName(QStringLiteral("F_Nota_Entrada"));
    SetCaption(QStringLiteral("Notas Entrada"));
    resize(1280, 640);

    for (platform::db::DataSet* dataSet : std::initializer_list<platform::db::DataSet*>{
             &Q_Nota_Entrada, &Q_Empresa, &Q_NotaEntradaParametro, &Q_ConfigKorva, &qryFluxoEntrada})
        dataSet->SetDatabase(&Data_Base());
    Q_Nota_Entrada.Name = QStringLiteral("Q_Nota_Entrada");
    Q_Nota_Entrada.SQL().SetText(SQLListaNotaEntradaTelaAntiga());
    // The hooks are tied to the dataset and not to the buttons, so a reopening after an import, a
    // change of company or a visit to the e-document manager gets the same SQL blocks and formats
    // as b_executa.
    Q_Nota_Entrada.BeforeOpen = [this](platform::db::DataSet&) { Q_Nota_EntradaBeforeOpen(); };
    Q_Nota_Entrada.AfterOpen = [this](platform::db::DataSet&) { Q_Nota_EntradaAfterOpen(); };
    // Lists the companies that PERMISSAO_EMPRESA grants, plus a row with code 0 for all of them.
    // TO_CHAR keeps a blank for the sign, so company 7 is captioned "( 07) " followed by its name.
    // The order is by that caption, not by the numeric code.
    Q_Empresa.SQL().SetText(QStringLiteral(R"SQL(SELECT /* PRG# 1753 */ CODIGO_EMPRESA,
       '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL
  FROM KORVA_FIS.EMPRESA
 WHERE KORVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
UNION ALL
SELECT 0, '<Todas>'
 ORDER BY 2)SQL"));
    Q_NotaEntradaParametro.SQL().SetText(QStringLiteral(R"SQL(SELECT MASCARA_NUMERO_DOCUMENTO, PERMITE_VARIAS_ORDENS_COMPRA
  FROM KORVA_MAT.NOTA_ENTRADA_PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL"));
    Q_ConfigKorva.SQL().SetText(
        QStringLiteral("SELECT CODIGO_PAIS_EMPRESA, CALCULO_FATURAMENTO FROM KORVA.CONFIG_KORVA"));
    qryFluxoEntrada.SQL().SetText(
        QStringLiteral("SELECT FLUXO_ENTRADA FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :P_CODIGO_EMPRESA"));
    SP_DESCRICAO_SITUACAO_TELAS.SetDatabase(&Data_Base());
    SP_DESCRICAO_SITUACAO_TELAS.StoredProcName = QStringLiteral("korva_nfe.descricao_situacao_telas");
    // SITUACAO works both ways: it goes in as the screen's situation code and comes back as the
    // caption for the check box. A caller must therefore set it again before every execution.
    SP_DESCRICAO_SITUACAO_TELAS.Params().Add(QStringLiteral("SITUACAO"), ParamDirection::InputOutput, FieldType::String);
    SP_DESCRICAO_SITUACAO_TELAS.Params().Add(QStringLiteral("COR_LABEL"), ParamDirection::Output, FieldType::String);
    SP_SET_NOTA_SUPRIMENTO.SetDatabase(&Data_Base());
    SP_SET_NOTA_SUPRIMENTO.StoredProcName = QStringLiteral("pkg_nota_entrada.set_nota_suprimento");
    SP_SET_NOTA_SUPRIMENTO.Params().Add(QStringLiteral("P_VALOR"), ParamDirection::Input, FieldType::Integer);
    // The original block ends with COMMIT: whatever the connection holds is committed.
    SP_SET_NOTA_SUPRIMENTO.EndsWithCommit = true;

    // Creates the buttons and menu items described in kAcoesLista. It has to run before the
    // lookups by name below, and those before LigaControles, which connects the pointers they
    // return.
    korva::MontaAcoes(*this, *this, korva::Lista2, ToolBar1, PopupMenu1, kAcoesLista, int(std::size(kAcoesLista)));
    BtneDoc = korva::BotaoDaBarra(*ToolBar1, "BtneDoc");
    b_imprime_nota = korva::BotaoDaBarra(*ToolBar1, "b_imprime_nota");
    BtnImprime1 = korva::BotaoDaBarra(*ToolBar1, "BtnImprime1");
    b_recibo = korva::BotaoDaBarra(*ToolBar1, "b_recibo");
    On(b_imprime_nota, &QToolButton::clicked, this, &TF_Nota_Entrada::b_imprime_notaClick);
    On(BtnImprime1, &QToolButton::clicked, this, &TF_Nota_Entrada::BtnImprime1Click);
    On(b_recibo, &QToolButton::clicked, this, &TF_Nota_Entrada::b_reciboClick);
    // The workstation's dot-matrix printer; its jobs show on screen first.
    CriaImpressora = [] {
        auto impressora = std::make_unique<platform::dotmatrix::TRDprint>();
        impressora->OpcoesPreview().Preview = true;
        return impressora;
    };
    btnImportaXML = korva::BotaoDaBarra(*ToolBar1, "btnImportaXML");
    eDoc1 = korva::ItemDoMenu(*PopupMenu1, "eDoc1");
    ImportaXML1 = korva::ItemDoMenu(*PopupMenu1, "ImportaXML1");
    ExecutaConsulta1 = korva::ItemDoMenu(*PopupMenu1, "ExecutaConsulta1");
    // The base print button is not the list's: its prints have buttons of their own.
    B_Print->hide();
    Imprime1->setVisible(false);
    for (const auto& [nome, tag] : kOrdemBarra)
        if (auto* controle = ToolBar1->findChild<QWidget*>(QLatin1String(nome)))
            korva::DefineTag(controle, tag);

    // The Ui object lasts just for the constructor, so the widgets used later are copied to
    // members here. ConfiguraGrade and LigaControles rely on these pointers and must follow the
    // copies.
    Ui::TF_Nota_Entrada ui;
    MontaCorpo(*this, ui);
    Panel1 = ui.Panel1;
    Combo_Empresa = ui.Combo_Empresa;
    CheckBox6 = ui.CheckBox6;
    DataInicialEd = ui.DataInicialEd;
    DataFinalEd = ui.DataFinalEd;
    CkbAbertas = ui.CkbAbertas;
    CkbAdvertencia = ui.CkbAdvertencia;
    CkbDivergentes = ui.CkbDivergentes;
    CkbCanceladas = ui.CkbCanceladas;
    CkbDenegadas = ui.CkbDenegadas;
    CkbFechadas = ui.CkbFechadas;
    b_executa = ui.b_executa;
    Label5 = ui.Label5;
    DBGrid1 = ui.DBGrid1;
    ConfiguraGrade();
    LigaControles();
}

TF_Nota_Entrada::~TF_Nota_Entrada()
{
    // The global is cleared if it still names this window; a pointer to another list that has
    // taken its place is left alone.
    if (F_Nota_Entrada == this)
        F_Nota_Entrada = nullptr;
    // A second call does no harm: FormDestroy drops vAtivaCadNotaEntrada on its first real run and
    // returns at once when it finds it false.
    FormDestroy();
    // The list dataset goes with this object, before the base would touch it.
    MainTable = nullptr;
    MainTableFiltro = nullptr;
}

void TF_Nota_Entrada::FormDestroy()
{
    // A refused window made nothing: it undoes nothing, not even the base's part.
    if (!vAtivaCadNotaEntrada)
        return;
    // Cleared before the work starts, so that a later call, such as the destructor's, does not
    // repeat the teardown.
    vAtivaCadNotaEntrada = false;
    RunGuarded(this, [this] {
        TF_EntryGrid2::FormDestroy();
        // Takes back the 1 that FormShow sent. As the routine ends with a commit, this also
        // commits any work still pending on the connection.
        SP_SET_NOTA_SUPRIMENTO.ParamByName(QStringLiteral("P_VALOR"))->SetAsInteger(0);
        SP_SET_NOTA_SUPRIMENTO.ExecProc();
    });
    // The detail is bound to the list's dataset: it goes before the dataset.
    Cabecalho.SetDetalhe(nullptr);
    // The detail is looked up among this window's direct children instead of through its global
    // pointer, so another list's detail cannot be deleted here. When none was made, the search
    // gives nullptr, which delete accepts.
    delete findChild<TF_Nota_Entrada_Detalhe*>(QString(), Qt::FindDirectChildrenOnly);
    // The global pointer goes before the object it names, so that it does not dangle after the
    // reset. The comparison spares a source that belongs to another list.
    if (F_Dados_XML == origemXml_.get())
        F_Dados_XML = nullptr;
    origemXml_.reset();
}

// --- controls ------------------------------------------------------------------------

void TF_Nota_Entrada::ConfiguraGrade()
{
    korva::DefineClasse(DBGrid1, QStringLiteral("TDBGrid"));
    DBGrid1->SetDataSource(&DS_Nota_Entrada);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : kColunasGrade) {
        GridColumn* coluna = DBGrid1->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    DBGrid1->OnDrawColumnCell = [this](const GridCell& cell, CellStyle& style) { DBGrid1DrawColumnCell(cell, style); };
    DBGrid1->OnTitleClick = [this](GridColumn& coluna) { OrdenaPorColuna(DBGrid1, coluna); };
    // Gives the inherited code its grid; without this the base class would not know which grid
    // belongs to the list.
    Grid = DBGrid1;
}

void TF_Nota_Entrada::LigaControles()
{
    On(b_executa, &QToolButton::clicked, this, &TF_Nota_Entrada::b_executaClick);
    On(ExecutaConsulta1, &QAction::triggered, this, &TF_Nota_Entrada::ExecutaConsulta1Click);
    // The activated signal comes from a choice made by the user and not from setCurrentIndex, so
    // SelecionaEmpresa can preselect a company during FormShow without running the query.
    On(Combo_Empresa, &QComboBox::activated, this, &TF_Nota_Entrada::Combo_EmpresaCloseUp);
    On(CheckBox6, &QCheckBox::clicked, this, &TF_Nota_Entrada::CheckBox6Click);
    On(BtneDoc, &QToolButton::clicked, this, &TF_Nota_Entrada::BtneDocClick);
    // The menu item goes through the button instead of calling the handler. A click on a disabled
    // button does nothing, so turning the button off also stops the menu item.
    On(eDoc1, &QAction::triggered, [this] { BtneDoc->click(); });
    On(btnImportaXML, &QToolButton::clicked, this, &TF_Nota_Entrada::btnImportaXMLClick);
    On(ImportaXML1, &QAction::triggered, [this] { btnImportaXML->click(); });
    // A double click opens the invoice as "&Altera" does.
    On(DBGrid1, &QAbstractItemView::doubleClicked, [this] { B_Altera->click(); });
}

// --- lifecycle ---------------------------------------------------------------------

void TF_Nota_Entrada::FormCreate()
{
    TF_EntryGrid2::FormCreate();
    vAtivaCadNotaEntrada = true;
    const QVariant unificada = korva::RetornaConfig(QStringLiteral("ATIVA_NOTA_ENTRADA_UNIFICADA"));
    // Only 1 switches the older register off; null or any other value leaves it on.
    if (unificada.isValid() && !unificada.isNull() && unificada.toInt() == 1) {
        // From here on the window counts as refused. The return below leaves it without main
        // table, detail or XML source, FormShow then asks for it to close, and FormDestroy has
        // nothing to undo.
        vAtivaCadNotaEntrada = false;
        MessageDlg(QStringLiteral("É necessário configurar o sistema para ativar a utilização da tela! Desative o "
                                  "parâmetro \"Ativa Nota de Entrada Unificada\" nas Configurações do Sistema!\" "),
                   mtError, {mbOK});
        return;
    }
    telaChamadaNotaEntrada = false;
    MainTable = &Q_Nota_Entrada;
    // The detail is owned by this window and edits the list's own dataset, so there is one current
    // row for both. It is bound to the dataset first and then given to Cabecalho, which
    // FormDestroy undoes by detaching Cabecalho before deleting the form.
    F_Nota_Entrada_Detalhe = CreateForm<TF_Nota_Entrada_Detalhe>(this);
    F_Nota_Entrada_Detalhe->VinculaCabecalho(DS_Nota_Entrada, Q_Nota_Entrada, *this);
    Cabecalho.SetDetalhe(F_Nota_Entrada_Detalhe);
    // The XML source comes from a registered creator. Where none is registered, origemXml_ and
    // F_Dados_XML stay null and btnImportaXMLClick raises its message.
    if (const auto cria = OrigemDocumentoXmlRegistrada())
        origemXml_ = cria(this);
    F_Dados_XML = origemXml_.get();
}

void TF_Nota_Entrada::FormShow()
{
    if (!vAtivaCadNotaEntrada) {
        // The refused window closes itself as soon as messages are processed.
        QTimer::singleShot(0, this, [this] { RunGuarded(this, [this] { Close(); }); });
        return;
    }
    korva::OrganizaToolBar(ToolBar1);
    Q_ConfigKorva.Close();
    Q_ConfigKorva.Open();
    vCalculoFaturamento = Q_ConfigKorva.FieldByName("CALCULO_FATURAMENTO")->AsString();
    AplicaLegendasSituacao();
    CarregaEmpresas();
    // The items must be loaded already, because the company is searched for in the box. If the
    // session's company is not among them, for lack of permission for example, the box stays on
    // its first item.
    SelecionaEmpresa(korva::RetornaEmpresa().toLongLong());
    DefinePeriodo();

    auto parametro = [this](const char* nome) { return Q_Nota_Entrada.ParamByName(QLatin1String(nome)); };
    // All parameters are filled before the base's FormShow, since the lines after that call
    // already read rows of the list.
    parametro("CODIGO_EMPRESA")->SetAsInteger(EmpresaDaCaixa());
    // At the show every situation is listed, whatever the boxes show.
    for (const Situacao& situacao : SituacoesTelaAntiga())
        parametro(situacao.parametro)->SetAsString(QStringLiteral("S"));
    // Zero means no search by key: Q_Nota_EntradaBeforeOpen tests this value to choose between the
    // period and the key.
    parametro("CHAVE")->SetAsInteger(0);
    parametro("DATA_INICIAL")->SetAsDateTime(InicioDoDia(DataInicialEd->Date()));
    parametro("DATA_FINAL")->SetAsDateTime(InicioDoDia(DataFinalEd->Date()));

    TF_EntryGrid2::FormShow();

    // Turns on the register's switch for this session; FormDestroy sends 0 to turn it off again.
    // The commit built into the routine means that no uncommitted work should be pending at this
    // point.
    SP_SET_NOTA_SUPRIMENTO.ParamByName(QStringLiteral("P_VALOR"))->SetAsInteger(1);
    SP_SET_NOTA_SUPRIMENTO.ExecProc();

    qryFluxoEntrada.Close();
    // The flow belongs to the company of the list's current row, not to the one in the company
    // box, which may be "<Todas>". An empty list asks for company 0, and if no parameter row is
    // found the flow becomes an empty string.
    qryFluxoEntrada.ParamByName(QStringLiteral("P_CODIGO_EMPRESA"))
        ->SetValue(Q_Nota_Entrada.IsEmpty() ? QVariant(0) : Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA")->Value());
    qryFluxoEntrada.Open();
    vFluxoEntrada = qryFluxoEntrada.IsEmpty() ? QString() : qryFluxoEntrada.FieldByName("FLUXO_ENTRADA")->AsString();
    v_AprovacaoTituloPagar = false;

    const auto parametros = korva::RetornaValoresCampos(
        "korva_ven.parametros", korva::ExpressaoSql(QStringLiteral("/*PRG#1753*/ utiliza_nfe, identificacao_ambiente_nfe")),
        "codigo_empresa", {}, korva::RetornaEmpresa());
    // Without a parameter row for the session's company both values become 0. The header's rules
    // and the invoice print read them from these members.
    utiliza_nfe = parametros ? int(parametros->ParamByName(QStringLiteral("utiliza_nfe"))->AsInteger()) : 0;
    tipo_ambiente = parametros ? int(parametros->ParamByName(QStringLiteral("identificacao_ambiente_nfe"))->AsInteger()) : 0;
}

void TF_Nota_Entrada::AplicaLegendasSituacao()
{
    for (const Situacao& situacao : SituacoesTelaAntiga()) {
        // The parameter still holds the caption of the previous situation, so the code is written
        // again on each turn. COR_LABEL is cleared for the same reason: no colour may carry over
        // from one box to the next.
        SP_DESCRICAO_SITUACAO_TELAS.ParamByName(QStringLiteral("SITUACAO"))->SetAsString(situacao.codigoTela);
        SP_DESCRICAO_SITUACAO_TELAS.ParamByName(QStringLiteral("COR_LABEL"))->Clear();
        SP_DESCRICAO_SITUACAO_TELAS.ExecProc();
        // Each entry of SituacoesTelaAntiga needs its check box on the form, as the pointer is
        // used directly here and in b_executaClick.
        QCheckBox* caixa = CaixaSituacao(situacao.codigo);
        caixa->setText(SP_DESCRICAO_SITUACAO_TELAS.ParamByName(QStringLiteral("SITUACAO"))->AsString());
        QPalette paleta = caixa->palette();
        // This colour is more than decoration: DBGrid1DrawColumnCell reads it back from the box to
        // paint the rows with the same situation.
        paleta.setColor(QPalette::WindowText,
                        CorPorNome(SP_DESCRICAO_SITUACAO_TELAS.ParamByName(QStringLiteral("COR_LABEL"))->AsString()));
        caixa->setPalette(paleta);
    }
}

void TF_Nota_Entrada::CarregaEmpresas()
{
    Q_Empresa.Close();
    Q_Empresa.Open();
    // Emptying the box first keeps a repeated load from doubling the companies. Each code is
    // stored as item data, which is what EmpresaDaCaixa and SelecionaEmpresa work with.
    Combo_Empresa->clear();
    for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next())
        Combo_Empresa->addItem(Q_Empresa.FieldByName("RAZAO_SOCIAL")->AsString(),
                               Q_Empresa.FieldByName("CODIGO_EMPRESA")->AsLargeInt());
}

// A box without a current item also gives 0, since an invalid QVariant converts to zero, and so
// counts as "<Todas>".
qint64 TF_Nota_Entrada::EmpresaDaCaixa() const { return Combo_Empresa->currentData().toLongLong(); }

void TF_Nota_Entrada::SelecionaEmpresa(qint64 CodigoEmpresa)
{
    const int indice = Combo_Empresa->findData(CodigoEmpresa);
    if (indice >= 0)
        Combo_Empresa->setCurrentIndex(indice);
}

void TF_Nota_Entrada::DefinePeriodo()
{
    // The server's date decides the period, so a wrong clock on the workstation does not shift it.
    const QDate hoje = korva::RetornaDataServidor().date();
    DataInicialEd->setText(korva::DateToStr(hoje.addDays(-kDiasPeriodo)));
    DataFinalEd->setText(korva::DateToStr(hoje));
}

QCheckBox* TF_Nota_Entrada::CaixaSituacao(QChar Codigo) const
{
    // Finds the box in two steps: the letter selects an entry of SituacoesTelaAntiga, and the
    // object name kept there selects the widget. Renaming a check box in the form therefore breaks
    // its filter and its colour.
    for (const Situacao& situacao : SituacoesTelaAntiga())
        if (situacao.codigo == Codigo)
            return findChild<QCheckBox*>(QLatin1String(situacao.caixa));
    return nullptr;
}

QVariant TF_Nota_Entrada::CodigoPaisEmpresa() const
{
    // The hooks and the header's rules may ask for the country while Q_ConfigKorva is closed; the
    // configuration routine answers then.
    return Q_ConfigKorva.Active() ? Q_ConfigKorva.FieldByName("CODIGO_PAIS_EMPRESA")->Value()
                                  : korva::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA"));
}

// --- running the list ---------------------------------------------------------------------

void TF_Nota_Entrada::b_executaClick()
{
    Q_Nota_Entrada.Close();
    auto parametro = [this](const char* nome) { return Q_Nota_Entrada.ParamByName(QLatin1String(nome)); };
    parametro("CODIGO_EMPRESA")->SetAsInteger(EmpresaDaCaixa());
    // Each box becomes an "S" or "N" parameter. This replaces the "S" that FormShow gave to every
    // situation, so the boxes take effect from the first run of this method.
    for (const Situacao& situacao : SituacoesTelaAntiga())
        parametro(situacao.parametro)
            ->SetAsString(CaixaSituacao(situacao.codigo)->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    parametro("CHAVE")->SetAsInteger(0);
    // An impossible date lists nothing: the edit says so first.
    for (platform::ui::DateEdit* data : {DataInicialEd, DataFinalEd})
        if (data->isEnabled() && !data->Empty() && !data->Date().isValid()) {
            // Reached for an enabled edit with text that is not a date. Unticking CheckBox6
            // empties and disables both edits, so that state passes without a complaint.
            data->setFocus();
            data->CheckDate();
        }
    parametro("DATA_INICIAL")->SetAsDateTime(InicioDoDia(DataInicialEd->Date()));
    parametro("DATA_FINAL")->SetAsDateTime(InicioDoDia(DataFinalEd->Date()));
    Q_Nota_Entrada.Open();
}

void TF_Nota_Entrada::ExecutaConsulta1Click()
{
    if (b_executa->isEnabled())
        b_executa->click();
}

void TF_Nota_Entrada::Combo_EmpresaCloseUp()
{
    Q_Nota_Entrada.Close();
    // Just the company changes here. Situations and dates keep the values of the last run, even if
    // the boxes or edits were altered since; those wait for b_executa.
    Q_Nota_Entrada.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(EmpresaDaCaixa());
    Q_Nota_Entrada.Open();
}

void TF_Nota_Entrada::CheckBox6Click()
{
    const bool entrada = CheckBox6->isChecked();
    DataInicialEd->setEnabled(entrada);
    DataFinalEd->setEnabled(entrada);
    if (entrada) {
        // Ticking the box again restores the default period, not the dates typed before it was
        // unticked. The list itself stays as it is until the next query.
        DefinePeriodo();
    } else {
        DataInicialEd->clear();
        DataFinalEd->clear();
    }
}

void TF_Nota_Entrada::Q_Nota_EntradaBeforeOpen()
{
    // The SQL text keeps its blocks from one opening to the next, so the period is switched off
    // first and on again when it applies. With CheckBox6 ticked and CHAVE 0 the DATA block is
    // active; with CHAVE 15 it stays off and the CHAVE block is turned on instead.
    korva::AtivaBlocoSQL(Q_Nota_Entrada, {QStringLiteral("DATA")}, false);
    const bool porChave = Q_Nota_Entrada.ParamByName(QStringLiteral("CHAVE"))->AsInteger() != 0;
    // Unticked "Entrada" lists every entry date: the dates keep what they hold.
    if (CheckBox6->isChecked() && !porChave)
        korva::AtivaBlocoSQL(Q_Nota_Entrada, {QStringLiteral("DATA")}, true);
    if (porChave)
        korva::AtivaBlocoSQL(Q_Nota_Entrada, {QStringLiteral("CHAVE")}, true);
}

void TF_Nota_Entrada::Q_Nota_EntradaAfterOpen()
{
    if (telaChamadaNotaEntrada && !Q_Empresa.Active())
        Q_Empresa.Open();
    if (!Q_ConfigKorva.Active())
        Q_ConfigKorva.Open();
    const qint64 empresa = EmpresaDaCaixa();
    Q_NotaEntradaParametro.Close();
    // With "<Todas>" the box gives 0, which is no company, so the parameters of the session's
    // company are used.
    Q_NotaEntradaParametro.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        ->SetValue(empresa > 0 ? QVariant(empresa) : korva::RetornaEmpresa());
    Q_NotaEntradaParametro.Open();
    // The document mask applies when the country code is 5860 and the company has a parameter row;
    // otherwise NOTA_ENTRADA keeps the format it had.
    if (CodigoPaisEmpresa().toInt() == 5860 && !Q_NotaEntradaParametro.IsEmpty()) {
        const QString mascara = Q_NotaEntradaParametro.FieldByName("MASCARA_NUMERO_DOCUMENTO")->AsString();
        Q_Nota_Entrada.FieldByName("NOTA_ENTRADA")->DisplayFormat = mascara;
        Q_Nota_Entrada.FieldByName("NOTA_ENTRADA")->EditMask = mascara;
    }
    for (const char* campo : kFormatoValor)
        Q_Nota_Entrada.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral("###,###,##0.00");
    for (const char* campo : kFormatoQuantidade)
        Q_Nota_Entrada.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral(",0.00");
    Q_Nota_Entrada.FieldByName("CHAVE_ACESSO_NFE")->EditMask = QLatin1String(kMascaraChaveAcesso);
}

// --- grid ------------------------------------------------------------------------------------

void TF_Nota_Entrada::DBGrid1DrawColumnCell(const GridCell& Cell, CellStyle& Style)
{
    // The selected row is drawn in white while the grid has the focus, whatever its situation.
    // When the focus moves elsewhere, the row takes its situation's colour again.
    if (Cell.Selected && Cell.GridFocused) {
        Style.Foreground = QColor(Qt::white);
        return;
    }
    // An empty or longer text is ruled out by the size test before its first character is read.
    const QString situacao = Cell.FieldText(QStringLiteral("SITUACAO"));
    // A letter without a box keeps the grid's own drawing.
    if (const QCheckBox* caixa = situacao.size() == 1 ? CaixaSituacao(situacao.at(0)) : nullptr)
        Style.Foreground = caixa->palette().color(QPalette::WindowText);
}

// --- new, change, delete ---------------------------------------------------------------------

void TF_Nota_Entrada::B_NovoClick()
{
    if (!F_Nota_Entrada_Detalhe)
        return;
    // The detail is prepared for a new invoice before the record is started in the list's dataset.
    // Unlike change and delete, this does not call the base's handler.
    F_Nota_Entrada_Detalhe->PreparaNova();
    F_Nota_Entrada_Detalhe->NovoRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada::B_AlteraClick()
{
    TF_EntryGrid2::B_AlteraClick();
    // The base's handler runs first; the detail is opened only if there is then a current row to
    // change.
    if (!F_Nota_Entrada_Detalhe || !Q_Nota_Entrada.Active() || Q_Nota_Entrada.IsEmpty())
        return;
    F_Nota_Entrada_Detalhe->PreparaAlteracao();
    F_Nota_Entrada_Detalhe->AlteraRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada::B_ExcluiClick()
{
    TF_EntryGrid2::B_ExcluiClick();
    if (!F_Nota_Entrada_Detalhe || !Q_Nota_Entrada.Active() || Q_Nota_Entrada.IsEmpty())
        return;
    // The button stays off during the deletion, so a second click cannot start another one on the
    // row that becomes current.
    ExecutaComBotao(B_Exclui, [this] { F_Nota_Entrada_Detalhe->ExcluiRegistro(Q_Nota_Entrada); });
}

void TF_Nota_Entrada::ExecutaComBotao(QToolButton* Botao, const std::function<void()>& Trabalho)
{
    // The earlier state is restored, not simply "enabled": a button that was already off stays
    // off. An exception restores it too and then goes on to the caller.
    const bool antes = Botao->isEnabled();
    Botao->setEnabled(false);
    try {
        Trabalho();
    } catch (...) {
        Botao->setEnabled(antes);
        throw;
    }
    Botao->setEnabled(antes);
}

// --- e-document manager and XML import ---------------------------------------------------------

void TF_Nota_Entrada::BtneDocClick()
{
    // The manager opens even without a current invoice; it then receives an empty QVariant in
    // place of an ID_NOTA_FISCAL.
    const QVariant idNotaFiscal = Q_Nota_Entrada.Active() && !Q_Nota_Entrada.IsEmpty()
                                      ? Q_Nota_Entrada.FieldByName("ID_NOTA_FISCAL")->Value()
                                      : QVariant();
    // The older list names no caller to the manager.
    if (!AbreGerenciadorEDoc(idNotaFiscal, QString()))
        return;
    // Runs the query again with unchanged parameters, to show what was altered in the manager. A
    // false result above skips this and leaves the current row where it was.
    Q_Nota_Entrada.Close();
    Q_Nota_Entrada.Open();
}

void TF_Nota_Entrada::btnImportaXMLClick()
{
    // The import works for one company, so code 0 is turned away before ImportaXML is called, and
    // the focus goes to the box that needs a choice.
    if (Combo_Empresa->currentText() == kTodas) {
        MessageBox(QStringLiteral("Empresa não foi selecionada."), QStringLiteral("Informação"),
                   MB_OK | MB_ICONINFORMATION);
        Combo_Empresa->setFocus();
        return;
    }
    if (!origemXml_)
        throw platform::Exception(QStringLiteral("A importação de XML não está disponível nesta instalação."));
    origemXml_->ImportaXML(EmpresaDaCaixa());
    Q_Nota_Entrada.Close();
    Q_Nota_Entrada.Open();
}

// --- print, report and receipt ------------------------------------------------------

platform::dotmatrix::TRDprint& TF_Nota_Entrada::RDprint()
{
    // The printer is built on the first request and then kept. listaImpressa_ holds a call to this
    // method, not the printer, so opening the list creates none, and a replacement for
    // CriaImpressora has to be set before the first print.
    if (!rdprint_)
        rdprint_ = CriaImpressora();
    return *rdprint_;
}

void TF_Nota_Entrada::b_imprime_notaClick()
{
    // The NF-e values are those FormShow read for the session's company. The button goes along so
    // that the routine can keep it off while it prints.
    korva::nota_entrada::ImprimeNota(listaImpressa_, utiliza_nfe, tipo_ambiente, b_imprime_nota);
}

void TF_Nota_Entrada::BtnImprime1Click() { korva::nota_entrada::RelatorioNotaUnica(listaImpressa_, BtnImprime1); }

void TF_Nota_Entrada::b_reciboClick() { korva::nota_entrada::ReciboMateriais(listaImpressa_, b_recibo); }
