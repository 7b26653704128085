/*
 * Lists open payable titles by a chosen criterion, lets them be marked for payment and hosts the
 * tabs of paid and reversed ones. The criterion decides which field is shown; leaving that field
 * or running the search fills the parameters. Q_Auxiliar is opened first to register each title's
 * currency, and Q_Titulo_Aberto, the visible list, after it. Key and text searches first collect
 * title keys in in-clause list 1, while the other criteria go by parameters alone. Company codes
 * are read from the cursors of Q_Local and Q_Empresa, so combo and cursor have to move together.
 */
#include "src/payments/U_Pagamento_Titulo_Novo.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/payables/api/ConsultaTituloPagar.h"
#include "src/payments/AbaBaixasEstornadas.h"
#include "src/payments/FiltroTitulosAbertos.h"
#include "src/payments/ImpressaoCheque.h"
#include "src/payments/MarcacaoTitulos.h"
#include "src/payments/MoedasPagamento.h"
#include "src/payments/SQLPagamentoTitulo.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Mensagem_Adiantamento.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Pagos.h"
#include "src/records/banking/MovimentoBancario.h"
#include "src/records/tabela/GravaAoPostar.h"
#include "src/records/payables/TransacaoPagamento.h"

#include "ui_U_Pagamento_Titulo_Novo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace korva::pagamento;
using platform::Decimal;
using platform::ui::On;
using platform::ui::OnEvent;

// InicializaDados does nothing while this is null, and the destructor resets it when it points at
// the window being destroyed.
TF_Pagamento_Titulo_Novo* F_Pagamento_Titulo_Novo = nullptr;

namespace {

// The constructor finds the buttons again by these names through BotaoDaBarra, so a name changed
// here has to change there too.
const korva::AcaoJanela kAcoesPagamento[] = {
    {korva::Single, "Divisor_Pagamento", nullptr, nullptr, nullptr, {}, nullptr},
    {korva::Single, "b_seleciona", nullptr, "S&eleciona Todos ", nullptr, {}, nullptr, false, true},
    {korva::Single, "B_imprimir_cheques", nullptr, "&Imprimir Cheques", nullptr, {}, nullptr, false, true},
    {korva::Single, "b_detalhes", nullptr, "&Detalhes", nullptr, {}, nullptr},
};

void Erro(const QString& texto) { platform::ui::MessageDlg(texto, platform::ui::mtError, {platform::ui::mbOK}); }
void Aviso(const QString& texto) { platform::ui::MessageDlg(texto, platform::ui::mtWarning, {platform::ui::mbOK}); }

// A hidden or disabled control is passed over, so callers may ask for focus without checking which
// field the current criterion shows.
void Foca(QWidget* controle)
{
    if (controle && controle->isVisible() && controle->isEnabled())
        controle->setFocus();
}

// The cast drops any fraction; the constructor gives the edits read through it zero decimals, so
// nothing is lost.
qint64 Inteiro(const TNumEdit* edit) { return qint64(edit->Value()); }

// The grid's columns, in order: field and caption.
const std::pair<const char*, const char*> kColunasAbertos[] = {
    {"SELECIONADO", ""},
    {"DESCRICAO_ORIGEM", "Origem"},
    {"CODIGO_EMPRESA", "Empresa"},
    {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
    {"CODIGO_ESPECIE", "Espécie"},
    {"NUMERO_TITULO", "Título"},
    {"DESCRICAO", "Favorecido"},
    {"DATA_VENCIMENTO", "Vencimento"},
    {"CIFRA", "Moeda"},
    {"VALOR", "Valor"},
    {"VALOR_ABERTO", "Valor Aberto"},
    {"COTACAO_DIA", "Cotação (Data Base)"},
    {"NUMERO_ORDEM_VENDA", "No. Ordem Venda"},
    {"NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico"},
    {"NUMERO_REFERENCIA_CLIENTE", "No. Frigorífico Cliente"},
};

}  // namespace

// Wires the window without opening its own queries: toolbar, body, statements, dataset handlers,
// grid columns and control handlers, in that order. The first openings come in FormCreate, once
// the handlers that bind parameters and format fields are in place.
TF_Pagamento_Titulo_Novo::TF_Pagamento_Titulo_Novo(QObject* owner) : TF_Single_Form(owner)
{
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo"));
    SetCaption(QStringLiteral("Pagamento Título"));
    SetKeyPreview(true);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowState(windowState() | Qt::WindowMaximized);
    korva::MontaAcoes(*this, *this, korva::Single, ToolBar1, nullptr, kAcoesPagamento, int(std::size(kAcoesPagamento)));
    b_seleciona = korva::BotaoDaBarra(*ToolBar1, "b_seleciona");
    B_imprimir_cheques = korva::BotaoDaBarra(*ToolBar1, "B_imprimir_cheques");
    B_imprimir_cheques->setEnabled(false);
    b_detalhes = korva::BotaoDaBarra(*ToolBar1, "b_detalhes");
    b_detalhes->setEnabled(false);

    // The Ui object is local and only hands over widget pointers. They are copied into the members
    // before it goes out of scope, and MontaCorpo has to fill it first.
    Ui::TF_Pagamento_Titulo_Novo ui;
    MontaCorpo(*this, ui);
    Pnl_EmpresaLocal = ui.Pnl_EmpresaLocal;
    Label4 = ui.Label4;
    DBLookupComboBox1 = ui.DBLookupComboBox1;
    Panel3 = ui.Panel3;
    DBLookupComboBox2 = ui.DBLookupComboBox2;
    DateEdit3 = ui.DateEdit3;
    Edit3 = ui.Edit3;
    b_fornecedor = ui.b_fornecedor;
    Label2 = ui.Label2;
    EdtGrupoEmpenho = ui.EdtGrupoEmpenho;
    SpdB_GrupoEmpenho = ui.SpdB_GrupoEmpenho;
    Lbl_DescricaoGrupoEmpenho = ui.Lbl_DescricaoGrupoEmpenho;
    ComboBox1 = ui.ComboBox1;
    Edit1 = ui.Edit1;
    Edit4 = ui.Edit4;
    DateEdit1 = ui.DateEdit1;
    DateEdit2 = ui.DateEdit2;
    edtRemessaPagto = ui.edtRemessaPagto;
    B_RemessaPagto = ui.B_RemessaPagto;
    b_executa = ui.b_executa;
    SpeedButton_Executa = ui.SpeedButton_Executa;
    edtIndice = ui.edtIndice;
    btnInidce = ui.btnInidce;
    lblDescricaoIndice = ui.lblDescricaoIndice;
    PageControl1 = ui.PageControl1;
    TabSheet1 = ui.TabSheet1;
    TabSheet2 = ui.TabSheet2;
    TabS_BaixasEstornadas = ui.TabS_BaixasEstornadas;
    Label3 = ui.Label3;
    Edit2 = ui.Edit2;
    b_banco = ui.b_banco;
    Label5 = ui.Label5;
    SpeedButton3 = ui.SpeedButton3;
    cxGridTitulosAbertosDBTV = ui.cxGridTitulosAbertosDBTV;
    Panel7 = ui.Panel7;
    SpB_MarcarTodos = ui.SpB_MarcarTodos;
    SpB_DesmarcarTodos = ui.SpB_DesmarcarTodos;
    SpB_InverteSelecao = ui.SpB_InverteSelecao;
    LbNacional = ui.LbNacional;
    DBText1 = ui.DBText1;
    LbEstrangeira1 = ui.LbEstrangeira1;
    DBText2 = ui.DBText2;
    auto* abaPagos = new QVBoxLayout(TabSheet2);
    TitulosPagos = new AbaTitulosPagos(*this, TabSheet2);
    abaPagos->addWidget(TitulosPagos);

    for (TNumEdit* numero : {Edit1, Edit3, edtRemessaPagto, edtIndice, EdtGrupoEmpenho})
        numero->SetDecimals(0);
    PopupMenu1 = new QMenu(this);
    InsereTtulos1 = PopupMenu1->addAction(QStringLiteral("Insere Títulos"));
    InsereTtulos1->setShortcut(QKeySequence(Qt::Key_Insert));
    // This context limits the Insert key to the fields that carry the action, so it does not fire
    // from the grid or other controls.
    InsereTtulos1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    for (QLineEdit* campo : {static_cast<QLineEdit*>(Edit1), static_cast<QLineEdit*>(Edit3),
                             static_cast<QLineEdit*>(edtRemessaPagto)}) {
        campo->setContextMenuPolicy(Qt::CustomContextMenu);
        campo->addAction(InsereTtulos1);
        // The signal gives the point in the field's own coordinates, while the menu is placed in
        // screen coordinates.
        On(campo, &QWidget::customContextMenuRequested,
           [this, campo](const QPoint& ponto) { PopupMenu1->popup(campo->mapToGlobal(ponto)); });
    }
    On(InsereTtulos1, &QAction::triggered, this, &TF_Pagamento_Titulo_Novo::InsereTtulos1Click);

    for (platform::db::Query* q : {&Q_Local, &Q_Empresa, &Q_Titulo_Aberto, &Q_Auxiliar, &Q_Tipo_Baixa, &Q_ParametrosFinanceiro,
                                   &Q_TransacaoPag, &Q_Pagamento_Titulo, &Q_Transacao, &Q_MovimentoBancario, &Q_DescIndice})
        q->SetDatabase(&Data_Base());
    Q_TransacaoPag.SQL().SetText(SQLTransacaoPag());
    // With cached updates a posted change stays in memory until it is applied through the
    // UpdateObject, so header and lines can be written together later.
    Q_TransacaoPag.SetCachedUpdates(true);
    korva::registros::pagar::PreparaAtualizacaoCabecalho(Updt_TransacaoPag);
    Q_TransacaoPag.UpdateObject = &Updt_TransacaoPag;
    Q_Pagamento_Titulo.Name = QStringLiteral("Q_Pagamento_Titulo");
    Q_Pagamento_Titulo.SQL().SetText(SQLPagamentoTitulo());
    Q_Pagamento_Titulo.SetCachedUpdates(true);
    korva::registros::pagar::PreparaAtualizacaoLinhaTrabalho(Upd_Pagamento_Titulo);
    Q_Pagamento_Titulo.UpdateObject = &Upd_Pagamento_Titulo;
    // Each new line draws its own key from the sequence and takes the header's key from
    // seqTransacaoPag, which therefore has to be set before a line is inserted.
    Q_Pagamento_Titulo.AfterInsert = [this](platform::db::DataSet&) {
        Q_Pagamento_Titulo.FieldByName(QStringLiteral("ID_TRANSACAO_TITULO_PAGAR"))
            ->SetAsInteger(korva::RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TRANSACAO_TITULO_PAGAR")));
        Q_Pagamento_Titulo.FieldByName(QStringLiteral("ID_TRANSACAO_PAGAMENTO"))->SetAsInteger(seqTransacaoPag);
    };
    Q_Pagamento_Titulo.BeforePost = [this](platform::db::DataSet&) { Q_Pagamento_TituloBeforePost(); };
    Q_Transacao.Name = QStringLiteral("Q_Transacao");
    Q_Transacao.SQL().SetText(SQLTransacao());
    Q_Transacao.SetCachedUpdates(true);
    korva::registros::pagar::PreparaAtualizacaoLinhaEfetuada(Upd_Transacao);
    Q_Transacao.UpdateObject = &Upd_Transacao;
    // The payment lines and the transaction lines share these three handlers. The parameters are
    // bound on every opening, so a changed base date or transaction takes effect by closing and
    // opening the query.
    for (platform::db::Query* linhas : {&Q_Pagamento_Titulo, &Q_Transacao}) {
        linhas->BeforeOpen = [this, linhas](platform::db::DataSet&) { LigaParametrosLinhas(*linhas); };
        linhas->AfterOpen = [linhas](platform::db::DataSet&) { FormataLinhas(*linhas); };
        // Each row's value in its own currency's mask.
        linhas->AfterScroll = [linhas](platform::db::DataSet&) {
            // A result without a VALOR column is left alone. The mask has to follow the cursor
            // because neighbouring rows can be in different currencies.
            if (auto* valor = linhas->FindField(QStringLiteral("VALOR")))
                valor->DisplayFormat = linhas->FieldByName(QStringLiteral("MASCARA"))->AsString();
        };
    }
    // The header is bound to the same seqTransacaoPag as its lines, so both show the same
    // transaction when reopened after it changes.
    Q_TransacaoPag.BeforeOpen = [this](platform::db::DataSet&) {
        Q_TransacaoPag.ParamByName(QStringLiteral("ID_TRANSACAO_PAGAMENTO"))->SetAsInteger(seqTransacaoPag);
    };
    Q_TransacaoPag.AfterOpen = [this](platform::db::DataSet&) {
        Q_TransacaoPag.FieldByName(QStringLiteral("TC_VALOR"))->DisplayFormat = QStringLiteral("##,###,##0.0000");
        Q_TransacaoPag.FieldByName(QStringLiteral("VALOR_LIMITE_COBRANCA"))->DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    Q_DescIndice.SQL().SetText(QStringLiteral("SELECT /*PRG# 3739*/ I.codigo_indice, I.descricao, I.cifra, I.mascara "
                                              "FROM korva_fin.indice I WHERE I.codigo_indice = :codigo_indice"));
    Q_MovimentoBancario.Name = QStringLiteral("Q_MovimentoBancario");
    Q_MovimentoBancario.SQL().SetText(SQLMovimentoBancario());
    korva::registros::MovimentosBancarios::PreparaBaixaPagamento(Upd_MovimentoBancario);
    // A posted movement is written at once, in its own transaction.
    korva::registros::GravaAoPostar(Q_MovimentoBancario, Upd_MovimentoBancario);
    // A new bank movement takes the company of the current payment line. With the lines closed or
    // empty the company is left null.
    Q_MovimentoBancario.AfterInsert = [this](platform::db::DataSet&) {
        const bool linha = Q_Pagamento_Titulo.Active() && !Q_Pagamento_Titulo.IsEmpty();
        Q_MovimentoBancario.FieldByName(QStringLiteral("CODIGO_EMPRESA"))
            ->SetValue(linha ? Q_Pagamento_Titulo.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value() : QVariant());
    };

    Q_Local.SQL().SetText(SQLLocal());
    Q_Empresa.SQL().SetText(SQLEmpresa());
    Q_Titulo_Aberto.Name = QStringLiteral("Q_Titulo_Aberto");
    Q_Titulo_Aberto.SQL().SetText(SQLTitulosAbertos());
    // Only the marks change, and only in the cache.
    Q_Titulo_Aberto.SetCachedUpdates(true);
    Q_Auxiliar.SQL().SetText(SQLAuxiliar());
    Q_Tipo_Baixa.SQL().SetText(SQLTipoBaixa());
    Q_ParametrosFinanceiro.SQL().SetText(SQLParametrosFinanceiro());
    // The handler runs on every opening, so both statements follow the criterion and commitment
    // group chosen at that moment, not those in force when the text was set.
    for (platform::db::Query* q : {&Q_Titulo_Aberto, &Q_Auxiliar})
        q->BeforeOpen = [this](platform::db::DataSet& d) {
            AtivaBlocosTitulos(static_cast<platform::db::Query&>(d), Criterio(), Inteiro(EdtGrupoEmpenho));
        };
    // Opening refreshes formats, currencies and totals; closing blanks the totals, since
    // AtualizaTotais then finds no active rows.
    Q_Titulo_Aberto.AfterOpen = [this](platform::db::DataSet&) { AposAbrirLista(); };
    Q_Titulo_Aberto.AfterClose = [this](platform::db::DataSet&) { AtualizaTotais(); };

    cxGridTitulosAbertosDBTV->SetDataSource(&DS_Titulo_Aberto);
    auto& colunas = cxGridTitulosAbertosDBTV->Columns();
    colunas.Clear();
    // Only SELECIONADO can be edited, as a check box whose two states are the texts 1 and 0. Every
    // other column is read-only.
    for (const auto& [campo, titulo] : kColunasAbertos) {
        auto* coluna = colunas.Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        const bool marca = QLatin1String(campo) == QLatin1String("SELECIONADO");
        coluna->SetReadOnly(!marca);
        if (marca) {
            coluna->SetCheckBox(true);
            coluna->SetCheckValues({QStringLiteral("1"), QStringLiteral("0")});
            coluna->SetWidth(24);
        }
    }

    ComboBox1->addItems(TextosCriterios());
    // Qt emits activated only for a choice made by the user. Code that calls setCurrentIndex
    // therefore has to call ComboBox1Change itself when it wants the fields reset, and can leave
    // it out when it wants them kept.
    On(ComboBox1, &QComboBox::activated, this, &TF_Pagamento_Titulo_Novo::ComboBox1Change);
    On(DBLookupComboBox1, &QComboBox::activated, this, &TF_Pagamento_Titulo_Novo::DBLookupComboBox1CloseUp);
    On(DBLookupComboBox2, &QComboBox::activated, this, &TF_Pagamento_Titulo_Novo::DBLookupComboBox2CloseUp);
    Edit1->OnExit = [this] { platform::ui::RunGuarded(Edit1, [this] { Edit1Exit(); }); };
    Edit3->OnExit = [this] { platform::ui::RunGuarded(Edit3, [this] { Edit3Exit(); }); };
    edtRemessaPagto->OnExit = [this] { platform::ui::RunGuarded(edtRemessaPagto, [this] { edtRemessaPagtoExit(); }); };
    edtIndice->OnExit = [this] { platform::ui::RunGuarded(edtIndice, [this] { edtIndiceExit(); }); };
    EdtGrupoEmpenho->OnExit = [this] { platform::ui::RunGuarded(EdtGrupoEmpenho, [this] { EdtGrupoEmpenhoExit(); }); };
    OnEvent(Edit4, QEvent::FocusOut, [this](QEvent&) {
        Edit4Exit();
        return false;
    });
    OnEvent(Edit2, QEvent::FocusOut, [this](QEvent&) {
        Edit2Exit();
        return false;
    });
    korva::LigaF3(Edit3, b_fornecedor);
    korva::LigaF3(edtRemessaPagto, B_RemessaPagto);
    korva::LigaF3(edtIndice, btnInidce);
    korva::LigaF3(EdtGrupoEmpenho, SpdB_GrupoEmpenho);
    korva::LigaF3(Edit2, b_banco);
    On(b_fornecedor, &QToolButton::clicked, this, &TF_Pagamento_Titulo_Novo::b_fornecedorClick);
    On(B_RemessaPagto, &QToolButton::clicked, this, &TF_Pagamento_Titulo_Novo::B_RemessaPagtoClick);
    On(btnInidce, &QToolButton::clicked, this, &TF_Pagamento_Titulo_Novo::btnInidceClick);
    On(SpdB_GrupoEmpenho, &QToolButton::clicked, this, &TF_Pagamento_Titulo_Novo::SpdB_GrupoEmpenhoClick);
    On(b_executa, &QToolButton::clicked, this, &TF_Pagamento_Titulo_Novo::b_executaClick);
    On(SpeedButton_Executa, &QToolButton::clicked, this, &TF_Pagamento_Titulo_Novo::b_executaClick);
    On(b_banco, &QToolButton::clicked, this, &TF_Pagamento_Titulo_Novo::b_bancoClick);
    On(SpeedButton3, &QToolButton::clicked, this, &TF_Pagamento_Titulo_Novo::SpeedButton3Click);
    On(b_detalhes, &QToolButton::clicked, this, &TF_Pagamento_Titulo_Novo::b_detalhesClick);
    On(SpB_MarcarTodos, &QToolButton::clicked, this, &TF_Pagamento_Titulo_Novo::SpB_MarcarTodosClick);
    On(SpB_DesmarcarTodos, &QToolButton::clicked, this, &TF_Pagamento_Titulo_Novo::SpB_DesmarcarTodosClick);
    On(SpB_InverteSelecao, &QToolButton::clicked, this, &TF_Pagamento_Titulo_Novo::SpB_InverteSelecaoClick);
    On(PageControl1, &QTabWidget::currentChanged, this, &TF_Pagamento_Titulo_Novo::PageControl1Change);
    // The double click goes through the button, so it obeys the same enabled state and opens
    // nothing while the list is empty.
    On(cxGridTitulosAbertosDBTV, &QAbstractItemView::doubleClicked, [this] {
        if (b_detalhes->isEnabled())
            b_detalhes->click();
    });
    SpeedButton3->setEnabled(false);
    // The reversals tab and the advance-balance notice of the write-off start.
    BaixasEstornadas = new TAbaBaixasEstornadas(*this, TabS_BaixasEstornadas);
    AvisoSaldoAdiantamento = [] { return AvisaSaldoAdiantamento(); };
}

TF_Pagamento_Titulo_Novo::~TF_Pagamento_Titulo_Novo()
{
    // The comparison keeps the destruction of one window from clearing a pointer that already
    // refers to another.
    if (F_Pagamento_Titulo_Novo == this)
        F_Pagamento_Titulo_Novo = nullptr;
}

// The parameter of the user's company is read first because it decides where the filter company
// starts and whether the local company can be chosen. The combos are loaded before they are
// positioned, since PosicionaEmpresa searches their items.
void TF_Pagamento_Titulo_Novo::FormCreate()
{
    TF_Single_Form::FormCreate();
    PageControl1->setCurrentWidget(TabSheet1);
    const qint64 atual = korva::RetornaEmpresa().toLongLong();
    V_UtilizaEmpresaLocalConformeContaCorrente = RetornaUtilizaEmpresaLocalCC(atual);
    CarregaEmpresas(DBLookupComboBox1, Q_Local);
    PosicionaEmpresa(DBLookupComboBox1, Q_Local, atual);
    CarregaEmpresas(DBLookupComboBox2, Q_Empresa);
    // With the parameter at 1 the filter starts on the user's company. Otherwise code 0 is looked
    // for, and if the combo has no such item it stays without a selection.
    PosicionaEmpresa(DBLookupComboBox2, Q_Empresa, V_UtilizaEmpresaLocalConformeContaCorrente == 1 ? atual : 0);
    empresa = EmpresaLocal();
    // Keeps the list's statement as built, so a period search can put it back before running.
    sql_anterior_titulo = Q_Titulo_Aberto.SQL().Text();
    sql_anterior = v_sql_anterior_titulo = Q_Pagamento_Titulo.SQL().Text();
    // The dataset has to be active before a movement can be inserted, so it is opened here with
    // key 0.
    Q_MovimentoBancario.ParamByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))->SetAsInteger(0);
    Q_MovimentoBancario.Open();
    DateEdit3->SetDate(platform::Clock::Now().date());
    // With the parameter at 1 the local company is not picked by hand: it follows the filter
    // company in DBLookupComboBox2CloseUp, so its label and combo are hidden and the panel
    // shrinks.
    const bool local = V_UtilizaEmpresaLocalConformeContaCorrente == 0;
    Label4->setVisible(local);
    DBLookupComboBox1->setVisible(local);
    Pnl_EmpresaLocal->setFixedHeight(local ? 38 : 15);
}

// The query returns a row only where the parameter is 1, so the result is 1 or, without a row, 0.
int TF_Pagamento_Titulo_Novo::RetornaUtilizaEmpresaLocalCC(qint64 codigoEmpresa)
{
    const QVariant valor = korva::sql::Valor(
        QStringLiteral("SELECT /*PRG# 3716*/ coalesce(utiliza_empresa_local_cc, 0) FROM korva_fin.parametros "
                       "WHERE utiliza_empresa_local_cc = 1 AND codigo_empresa = :EMPRESA"),
        {{"EMPRESA", codigoEmpresa}});
    return valor.isValid() ? valor.toInt() : 0;
}

// Each item carries its company code as data, which PosicionaEmpresa and the close-up handlers use
// to find the row again.
void TF_Pagamento_Titulo_Novo::CarregaEmpresas(QComboBox* combo, platform::db::Query& query)
{
    query.Close();
    query.Open();
    combo->clear();
    const auto* codigo = query.FieldByName("CODIGO_EMPRESA");
    const auto* nome = query.FieldByName("RAZAO_SOCIAL");
    for (int linha = 1; linha <= query.RecordCount(); ++linha)
        combo->addItem(query.RecordValue(linha, *nome).toString(), query.RecordValue(linha, *codigo));
    // Qt selects the first item added to an empty combo. Resetting the index leaves no company
    // chosen until PosicionaEmpresa picks one.
    combo->setCurrentIndex(-1);
}

// Moves the combo and the query cursor together, because EmpresaFiltro and EmpresaLocal read the
// cursor and not the combo. A code that is not among the items changes neither.
void TF_Pagamento_Titulo_Novo::PosicionaEmpresa(QComboBox* combo, platform::db::Query& query, qint64 codigo)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toLongLong() == codigo) {
            combo->setCurrentIndex(i);
            query.Locate(QStringLiteral("CODIGO_EMPRESA"), codigo);
            return;
        }
}

// Zero stands for no company: the query is closed or has no rows. EmpresaLocal follows the same
// rule, and the two city methods return empty text in that case.
qint64 TF_Pagamento_Titulo_Novo::EmpresaFiltro() const
{
    return Q_Empresa.Active() && !Q_Empresa.IsEmpty() ? Q_Empresa.FieldByName("CODIGO_EMPRESA")->AsInteger() : 0;
}

qint64 TF_Pagamento_Titulo_Novo::EmpresaLocal() const
{
    return Q_Local.Active() && !Q_Local.IsEmpty() ? Q_Local.FieldByName("CODIGO_EMPRESA")->AsInteger() : 0;
}

QString TF_Pagamento_Titulo_Novo::CidadeFiltro() const
{
    return Q_Empresa.Active() && !Q_Empresa.IsEmpty() ? Q_Empresa.FieldByName("CIDADE")->AsString() : QString();
}

QString TF_Pagamento_Titulo_Novo::CidadeLocal() const
{
    return Q_Local.Active() && !Q_Local.IsEmpty() ? Q_Local.FieldByName("CIDADE")->AsString() : QString();
}

// The index is compared with the Criterio constants, so the order of TextosCriterios has to match
// them. It is -1 when nothing is selected.
int TF_Pagamento_Titulo_Novo::Criterio() const { return ComboBox1->currentIndex(); }

// Puts the window back to the key criterion each time it is shown. The criteria are refilled
// before the index is set because preencheFiltroCriterio restores the index it found, which would
// undo an earlier choice.
void TF_Pagamento_Titulo_Novo::FormShow()
{
    TF_Single_Form::FormShow();
    // The payments list without the title key (InicializaDados turns it on).
    TitulosPagos->SetComChave(false);
    // Keys collected by an earlier search would otherwise still count in the next one.
    korva::LimpaClausulaIn(1);
    // The cheque printer setting belongs to this machine and is kept for Impressao_Cheque, so the
    // window has to be shown before a cheque is printed.
    vParametrizacaoImpressoraCheque = korva::RetornaImpressoraCheque(korva::RetornaNomeMaquina());
    ExcluiMoedas();
    b_executa->hide();
    DateEdit1->hide();
    DateEdit2->hide();
    preencheFiltroCriterio();
    ComboBox1->setCurrentIndex(CriterioChave);
    // Called by hand because setCurrentIndex does not emit activated. It also closes the list and
    // shows the key field.
    ComboBox1Change();
    Edit1->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Edit3, Edit4, b_fornecedor})
        w->hide();
    b_detalhes->setEnabled(false);
    SpeedButton3->setEnabled(false);
    Lbl_DescricaoGrupoEmpenho->setText(QStringLiteral("<Todos>"));
    const QVariant cancelar = korva::sql::Valor(QStringLiteral("select /*PRG# 3717*/ cancelar_liquidacao from korva_rh.funcionario "
                                                               " where username = korva.usuario() "));
    // A user without a row, or with a null value in it, gets 0.
    permite_cancelar = cancelar.isValid() ? cancelar.toInt() : 0;
    Foca(ComboBox1);

    const auto cifras = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG# 3718*/
       (SELECT I.cifra FROM korva_fin.indice I WHERE I.codigo_indice = C.moeda_nacional) cifra_nacional,
       (SELECT I.cifra FROM korva_fin.indice I WHERE I.codigo_indice = C.moeda_estrangeira1) cifra_estrangeira1
  FROM korva.config_korva C)SQL"));
    const QString titulo = QStringLiteral("Valor Total");
    bool estrangeira = false;
    if (!cifras->IsEmpty()) {
        LbNacional->setText(titulo + QStringLiteral(" (") + cifras->FieldByName("CIFRA_NACIONAL")->AsString() + QStringLiteral(") "));
        // The foreign total appears only when the configuration yields a symbol for that currency.
        // Otherwise its label and value are hidden and the panel drops from 41 to 25 pixels.
        if (!cifras->FieldByName("CIFRA_ESTRANGEIRA1")->IsNull()) {
            LbEstrangeira1->setText(titulo + QStringLiteral(" (") + cifras->FieldByName("CIFRA_ESTRANGEIRA1")->AsString() +
                                    QStringLiteral(") "));
            estrangeira = true;
        }
    }
    LbEstrangeira1->setVisible(estrangeira);
    DBText2->setVisible(estrangeira);
    Panel7->setFixedHeight(estrangeira ? 41 : 25);
}

void TF_Pagamento_Titulo_Novo::FormClose(platform::ui::CloseAction& action)
{
    TF_Single_Form::FormClose(action);
    ExcluiMoedas();
}

// The key is passed by reference, so if the base handler replaces it, F9 no longer starts a search
// here.
void TF_Pagamento_Titulo_Novo::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    TF_Single_Form::FormKeyDown(key, shift);
    if (key == Qt::Key_F9)
        b_executaClick();
}

// The details button acts on the open titles, so it is disabled on the other tabs and comes back
// only when the list has rows. Entering the paid tab searches at once, with the list's period
// under the period criterion and with today as both ends otherwise.
void TF_Pagamento_Titulo_Novo::PageControl1Change()
{
    if (PageControl1->currentWidget() == TabSheet1) {
        if (Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty())
            b_detalhes->setEnabled(true);
    } else {
        b_detalhes->setEnabled(false);
    }
    if (PageControl1->currentWidget() == TabSheet2) {
        const bool periodo = Criterio() == CriterioPeriodo;
        const QDate hoje = platform::Clock::Now().date();
        TitulosPagos->dDataInicial->SetDate(periodo ? DateEdit1->Date() : hoje);
        TitulosPagos->dDataFinal->SetDate(periodo ? DateEdit2->Date() : hoje);
        TitulosPagos->b_ExecutaTitClick();
    }
}

// Company and key come from the list's current row, so this relies on the button being disabled
// while the list is closed or empty.
void TF_Pagamento_Titulo_Novo::b_detalhesClick()
{
    ExcluiMoedas();
    korva::titulo_pagar::ConsultaTituloPagarRegistrada().MostraTitulo(
        Q_Titulo_Aberto.FieldByName("CODIGO_EMPRESA")->Value(),
        Q_Titulo_Aberto.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value(), korva::RetornaUsuario());
}

// The query stays open on the company last asked for, and LiberacaoPagamento reads that row until
// this runs again.
void TF_Pagamento_Titulo_Novo::AbreParametrosFinanceiro(qint64 codigoEmpresa)
{
    Q_ParametrosFinanceiro.Close();
    Q_ParametrosFinanceiro.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(codigoEmpresa);
    Q_ParametrosFinanceiro.Open();
}

// Opens the parameters for the filter company only when they are closed. An open query is used as
// it stands, with the company it was last opened for.
bool TF_Pagamento_Titulo_Novo::LiberacaoPagamentoAberta()
{
    if (!Q_ParametrosFinanceiro.Active())
        AbreParametrosFinanceiro(EmpresaFiltro());
    return LiberacaoPagamento() == 1;
}

// Never opens the query itself: closed or empty parameters count as 0, the same as a company that
// does not use payment release.
int TF_Pagamento_Titulo_Novo::LiberacaoPagamento()
{
    if (!Q_ParametrosFinanceiro.Active() || Q_ParametrosFinanceiro.IsEmpty())
        return 0;
    return Q_ParametrosFinanceiro.FieldByName("UTILIZA_LIBERACAO_PAGAMENTO")->AsInteger();
}

// Reads the key and currency of every title the auxiliary query selects and registers them in a
// single call. Its parameters have to be set beforehand, and the callers open the visible list
// only afterwards, when the currencies are already registered.
void TF_Pagamento_Titulo_Novo::AbreAuxiliarRegistraMoedas()
{
    Q_Auxiliar.Close();
    Q_Auxiliar.Open();
    std::vector<MoedaTitulo> moedas;
    moedas.reserve(size_t(Q_Auxiliar.RecordCount()));
    const auto* chave = Q_Auxiliar.FieldByName("SEQUENCIAL_TITULO_PAGAR");
    const auto* moeda = Q_Auxiliar.FieldByName("CODIGO_INDICE");
    for (int linha = 1; linha <= Q_Auxiliar.RecordCount(); ++linha)
        moedas.emplace_back(Q_Auxiliar.RecordValue(linha, *chave).toLongLong(),
                            Q_Auxiliar.RecordValue(linha, *moeda).toLongLong());
    RegistraMoedas(moedas);
}

// National and foreign currency are read from the row the list opens on. An empty list resets the
// codes to 0 and the symbols to empty text, so nothing remains from the previous search.
void TF_Pagamento_Titulo_Novo::AposAbrirLista()
{
    auto formato = [this](const char* campo, const char* mascara) {
        if (auto* f = Q_Titulo_Aberto.FindField(QLatin1String(campo)))
            f->DisplayFormat = QLatin1String(mascara);
    };
    for (const char* campo : {"VALOR", "VALOR_PAGO", "VALOR_TOTAL_ABERTO_NAC", "VALOR_TOTAL_ABERTO_EST1"})
        formato(campo, ",0.00");
    formato("VALOR_ABERTO", "##,###,##0.00");
    const bool vazio = Q_Titulo_Aberto.IsEmpty();
    moeda_nacional = vazio ? 0 : Q_Titulo_Aberto.FieldByName("MOEDA_NACIONAL")->AsInteger();
    moeda_estrangeira1 = vazio ? 0 : Q_Titulo_Aberto.FieldByName("MOEDA_ESTRANGEIRA1")->AsInteger();
    cifra_nacional = vazio ? QString() : Q_Titulo_Aberto.FieldByName("CIFRA_NACIONAL")->AsString();
    cifra_estrangeira1 = vazio ? QString() : Q_Titulo_Aberto.FieldByName("CIFRA_ESTRANG1")->AsString();
    AtualizaTotais();
}

// The totals are columns of the list's own rows, so the current row is enough and nothing is
// summed here. A closed or empty list shows blanks instead of 0,00.
void TF_Pagamento_Titulo_Novo::AtualizaTotais()
{
    const bool linhas = Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty();
    auto total = [&](const char* campo) {
        return linhas ? korva::FormatFloat(QStringLiteral(",0.00"), Q_Titulo_Aberto.FieldByName(campo)->AsDecimal())
                      : QString();
    };
    DBText1->setText(total("VALOR_TOTAL_ABERTO_NAC"));
    DBText2->setText(total("VALOR_TOTAL_ABERTO_EST1"));
}

// The write-off button needs rows only; the details button also needs the tab of open titles to be
// in front.
void TF_Pagamento_Titulo_Novo::AtivaBotoesLista()
{
    const bool linhas = Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty();
    SpeedButton3->setEnabled(linhas);
    b_detalhes->setEnabled(PageControl1->currentWidget() == TabSheet1 && linhas);
}

// Runs the list for the period, supplier, retention and batch criteria. The common parameters are
// filled once, the branch of the criterion adds its own, and pesquisa is cleared by a refusal or
// by a criterion that lists while its value is typed.
void TF_Pagamento_Titulo_Novo::b_executaClick()
{
    // Moving the focus makes the field being edited run its exit handler before the parameters are
    // read.
    Foca(edtIndice);
    const int criterio = Criterio();
    ParametrosListagem p;
    p.empresa = EmpresaFiltro();
    p.local = EmpresaLocal();
    p.dataBase = DateEdit3->Date();
    p.utilizaEmpresaLocalCC = V_UtilizaEmpresaLocalConformeContaCorrente;
    p.grupoEmpenho = Inteiro(EdtGrupoEmpenho);
    p.codigoIndice = Inteiro(edtIndice);
    p.usuario = korva::RetornaUsuario().trimmed().toUpper();
    p.inicial = DateEdit1->Date();
    p.final_ = DateEdit2->Date();
    bool pesquisa = true;
    bool auxiliarComIndice = false;
    // Without a criterion nothing is searched (the period block only shapes
    // the statement for the openings that run anyway).
    if (criterio == CriterioPeriodo) {
        // Equal dates pass, so a single day can be searched: from day 10 to day 10 runs, from day
        // 10 to day 9 is refused and the initial date is emptied.
        if (DateEdit2->Date() < DateEdit1->Date()) {
            Erro(QStringLiteral("Data Inicial não pode ser maior que Data Final !"));
            DateEdit1->SetDate({});
            Foca(DateEdit1);
            pesquisa = false;
        } else {
            // From here on the auxiliary query selects what the list shows
            // (its statement's conditions, without computing its columns).
            Q_Titulo_Aberto.SQL().SetText(sql_anterior_titulo);
            Q_Auxiliar.SQL().SetText(SQLAuxiliarDaLista());
            Edit1->clear();
            p.vencimento = QStringLiteral("S");
            // Only this branch gives the auxiliary query the user's index parameters, together
            // with the statement set just above.
            auxiliarComIndice = true;
        }
    } else if (criterio == CriterioFornecedor || criterio == CriterioRetencao) {
        // Edit3 serves two criteria: its number is passed as a supplier code, or as text for a
        // retention code, so 1708 becomes the string 1708.
        if (criterio == CriterioFornecedor)
            p.fornecedor = Inteiro(Edit3);
        else
            p.codigoRetencao = QString::number(Inteiro(Edit3));
    } else if (criterio == CriterioRemessa) {
        // Reads the parameters already opened by preencheFiltroCriterio. If they are closed or
        // empty the value is 0 and the batch search is refused.
        if (LiberacaoPagamento() != 1) {
            Erro(QStringLiteral("Não Está Parametrizado que Utiliza Processo de Liberação de Pagamento. Por Favor Verifique!"));
            Foca(ComboBox1);
            pesquisa = false;
        } else {
            p.sequencialPagamento = Inteiro(edtRemessaPagto);
        }
    } else {
        pesquisa = false;
        // The key and text criteria list as their value is typed: the run
        // alone would show nothing without a word.
        const QString motivo = MotivoExecucaoSemLista(criterio);
        // When titles are already listed the run stays silent and leaves them on screen.
        if (!motivo.isEmpty() && (!Q_Titulo_Aberto.Active() || Q_Titulo_Aberto.IsEmpty())) {
            Aviso(motivo);
            Foca(criterio == CriterioChave ? static_cast<QWidget*>(Edit1) : Edit4);
        }
    }
    if (pesquisa) {
        // The auxiliary copy differs from the list's parameters only in comIndiceUsuario, so both
        // queries work on the same companies, dates and criterion.
        ParametrosListagem auxiliar = p;
        auxiliar.comIndiceUsuario = auxiliarComIndice;
        DefineParametros(Q_Auxiliar, auxiliar);
        DefineParametros(Q_Titulo_Aberto, p);
        // The currencies are registered before the list is reopened; the other roads to the list
        // keep this order too.
        AbreAuxiliarRegistraMoedas();
        Q_Titulo_Aberto.Close();
        Q_Titulo_Aberto.Open();
        SpeedButton3->setEnabled(!Q_Titulo_Aberto.IsEmpty());
    }
    // Runs after a refused search as well, so the button always matches the list that is still on
    // screen.
    b_detalhes->setEnabled(PageControl1->currentWidget() == TabSheet1 && Q_Titulo_Aberto.Active() &&
                           !Q_Titulo_Aberto.IsEmpty());
}

// Reopens the list with the parameters of the last search, for instance after titles were changed.
// Under the key criterion it returns before the buttons are touched, so they keep their state.
void TF_Pagamento_Titulo_Novo::Reativa_Sql()
{
    Edit1->clear();
    AbreAuxiliarRegistraMoedas();
    Q_Titulo_Aberto.Close();
    Q_Titulo_Aberto.Open();
    if (Criterio() == CriterioChave)
        return;
    AtivaBotoesLista();
}

void TF_Pagamento_Titulo_Novo::AtualizaMoeda(qint64 sequencial_titulo_pagar, qint64 moeda)
{
    korva::pagamento::AtualizaMoeda(sequencial_titulo_pagar, moeda);
}

// Adds what the window knows to the movement's key: the printer setting read in FormShow and the
// cities of the filter and local companies.
void TF_Pagamento_Titulo_Novo::Impressao_Cheque(qint64 seqMovimentoBancario)
{
    korva::pagamento::Impressao_Cheque(seqMovimentoBancario, vParametrizacaoImpressoraCheque, CidadeFiltro(), CidadeLocal());
}

std::optional<Decimal> TF_Pagamento_Titulo_Novo::ValorIndice(int codigo_indice, const QDate& data_base)
{
    return korva::pagamento::ValorIndice(codigo_indice, data_base);
}

Decimal TF_Pagamento_Titulo_Novo::Redonda(const Decimal& VR, int casas) { return korva::pagamento::Redonda(VR, casas); }

// The mask comes from the same row as the value, so each amount is written in its own currency's
// format. A null value gives empty text, not zero.
QString TF_Pagamento_Titulo_Novo::ValorGetText(const platform::db::DataSet& linhas)
{
    const auto* valor = linhas.FieldByName(QStringLiteral("VALOR"));
    if (valor->IsNull())
        return {};
    return korva::FormatFloat(linhas.FieldByName(QStringLiteral("MASCARA"))->AsString(), valor->AsDecimal());
}

// Parameters are looked up with FindParam because a statement need not have all three; one that is
// absent is skipped. The base date goes as text with the day first, so the statement has to read
// it in that format.
void TF_Pagamento_Titulo_Novo::LigaParametrosLinhas(platform::db::Query& linhas)
{
    if (auto* p = linhas.Params().FindParam(QStringLiteral("ID_TRANSACAO_PAGAMENTO")))
        p->SetAsInteger(seqTransacaoPag);
    if (auto* p = linhas.Params().FindParam(QStringLiteral("DATA_BASE")))
        p->SetValue(DateEdit3->Date().toString(QStringLiteral("dd/MM/yyyy")));
    if (auto* p = linhas.Params().FindParam(QStringLiteral("USUARIO")))
        p->SetValue(korva::RetornaUsuario().trimmed().toUpper());
}

void TF_Pagamento_Titulo_Novo::FormataLinhas(platform::db::Query& linhas)
{
    for (const char* campo : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2",
                              "VALOR_ABERTO", "ACRESCIMOS", "DESCONTOS"})
        linhas.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral("##,###,##0.00");
    // This is the mask of the row the query opens on; the AfterScroll handler replaces it whenever
    // the cursor moves.
    linhas.FieldByName(QStringLiteral("VALOR"))->DisplayFormat = linhas.FieldByName(QStringLiteral("MASCARA"))->AsString();
}

// Resolves the typed write-off type into its description, cheque setting and kind, and the kind
// decides whether titles can be marked. It accepts only types for payables that the user has
// permission for. Text that is not a number or finds no type leaves the description blank.
void TF_Pagamento_Titulo_Novo::Edit2Exit()
{
    const QString texto = Edit2->text().trimmed();
    QString tipo;
    if (texto.isEmpty()) {
        Label5->setText(QStringLiteral("< Nenhum >"));
    } else {
        bool numero = false;
        const qint64 codigo = texto.toLongLong(&numero);
        std::unique_ptr<platform::db::Query> q;
        // Text that is not a number runs no query, and the null pointer is then handled like a
        // type that was not found.
        if (numero)
            q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG# 3719*/ descricao, imprime_cheque_avulso, tipo
  FROM korva_fin.tipo_baixa
 WHERE codigo_tipo_baixa = :CODIGO
   AND pagar = 1 and pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1)SQL"),
                                 {{"CODIGO", codigo}});
        const bool achou = q && !q->IsEmpty();
        Label5->setText(achou ? q->FieldByName("DESCRICAO")->AsString() : QString());
        bool inteiro = false;
        // A value that does not convert to a whole number falls back to 0 below.
        const int imprime = achou ? q->FieldByName("IMPRIME_CHEQUE_AVULSO")->AsString().toInt(&inteiro) : 0;
        imprime_cheque_avulso = inteiro ? imprime : 0;
        tipo = achou ? q->FieldByName("TIPO")->AsString() : QString();
    }
    // A cancellation pays the current title only.
    const bool marcas = tipo != QLatin1String("N");
    if (auto* coluna = cxGridTitulosAbertosDBTV->Columns().ColumnByFieldName(QStringLiteral("SELECIONADO")))
        coluna->SetVisible(marcas);
    for (QToolButton* botao : {SpB_MarcarTodos, SpB_DesmarcarTodos, SpB_InverteSelecao})
        botao->setVisible(marcas);
    if (!marcas)
        cxGridTitulosAbertosDBTV->clearSelection();
}

void TF_Pagamento_Titulo_Novo::b_bancoClick()
{
    Foca(Edit2);
    // With this setting on, the lookup offers only bank and cancellation types; without it, the
    // compensation types A, T and CD are offered as well.
    const bool internacional = korva::RetornaConfig(QStringLiteral("conta_moeda_internacional")).toInt() != 0;
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL().SetText(
        QStringLiteral("SELECT /*PRG# 3739*/ Descricao \"Descrição\", Codigo_Tipo_Baixa \"Código\", "
                       "CASE Tipo WHEN 'B' THEN 'Banco' WHEN 'N' THEN 'Cancelamento' "
                       "WHEN 'A' THEN 'Compensação de Adiantamentos' WHEN 'T' THEN 'Compensação de Cheque de Terceiro' "
                       "WHEN 'CD' THEN 'Compensação Financeira (Encontro de Contas)' WHEN 'C' THEN 'Cheque Pré-Datado' "
                       "WHEN 'F' THEN 'Desconto Folha' WHEN 'D' THEN 'A Vista' ELSE ' ' END \"Tipo\"\n"
                       "  FROM KORVA_FIN.Tipo_Baixa\n"
                       " WHERE descricao like :wordsearch \n") +
        (internacional ? QStringLiteral("   AND TIPO IN ('B', 'N' )\n") : QStringLiteral("   AND TIPO IN ('B','N', 'A', 'T', 'CD' )\n")) +
        QStringLiteral("   AND PAGAR = 1 \n"
                       "   AND pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1\n"
                       " ORDER BY descricao"));
    // The code is the second column of the statement above, after the description.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    // Edit2Exit runs a query of its own and does not touch Q_Tipo_Baixa, so the chosen type has to
    // be opened here too, as InicializaDados also does.
    Q_Tipo_Baixa.Close();
    Q_Tipo_Baixa.ParamByName(QStringLiteral("TIPO_BAIXA"))->SetValue(escolhido);
    Q_Tipo_Baixa.Open();
    Edit2->setText(QString::number(escolhido.toLongLong()));
    // Setting the text does not make the field lose focus, so its handler is called directly.
    Edit2Exit();
}

// The three buttons act on the whole list, not just on the highlighted rows, and differ only in
// the mode passed on.
void TF_Pagamento_Titulo_Novo::SpB_MarcarTodosClick() { MarcaColunaTodos(Q_Titulo_Aberto, Marcacao::MarcaTodos); }
void TF_Pagamento_Titulo_Novo::SpB_DesmarcarTodosClick() { MarcaColunaTodos(Q_Titulo_Aberto, Marcacao::DesmarcaTodos); }
void TF_Pagamento_Titulo_Novo::SpB_InverteSelecaoClick() { MarcaColunaTodos(Q_Titulo_Aberto, Marcacao::Inverte); }

// Changes visibility only. ComboBox1Change does the emptying, so calling this alone keeps what was
// typed.
void TF_Pagamento_Titulo_Novo::MostraControlesCriterio()
{
    const ControlesCriterio c = ControlesDoCriterio(Criterio());
    Edit1->setVisible(c.chave);
    Edit4->setVisible(c.texto);
    Edit3->setVisible(c.fornecedor);
    b_fornecedor->setVisible(c.fornecedor);
    edtRemessaPagto->setVisible(c.remessa);
    B_RemessaPagto->setVisible(c.remessa);
    Label2->setVisible(c.nomeFornecedor);
    DateEdit1->setVisible(c.periodo);
    DateEdit2->setVisible(c.periodo);
    // The panel's own "Executar" runs every criterion: a second one beside
    // the value would be the same button twice.
    b_executa->setVisible(false);
}

// Drops the previous search: the collected keys, the list and, through AfterClose, its totals.
// Only the fields of the new criterion are emptied and hidden ones keep their text. A period
// starts with today at both ends.
void TF_Pagamento_Titulo_Novo::ComboBox1Change()
{
    korva::LimpaClausulaIn(1);
    Q_Titulo_Aberto.Close();
    b_detalhes->setEnabled(false);
    MostraControlesCriterio();
    const ControlesCriterio c = ControlesDoCriterio(Criterio());
    if (c.chave)
        Edit1->clear();
    if (c.texto)
        Edit4->clear();
    if (c.fornecedor)
        Edit3->clear();
    if (c.remessa)
        edtRemessaPagto->clear();
    if (c.nomeFornecedor)
        Label2->clear();
    if (c.periodo) {
        DateEdit1->SetDate(platform::Clock::Now().date());
        DateEdit2->SetDate(platform::Clock::Now().date());
    }
}

// Prepares a listing by key but does not open the list: it sets the parameters of both queries and
// opens only the auxiliary one. The callers open Q_Titulo_Aberto themselves, which lets Edit1Exit
// check the selected titles in between.
void TF_Pagamento_Titulo_Novo::ReabrePelaChave()
{
    ParametrosListagem p;
    p.empresa = EmpresaFiltro();
    p.local = EmpresaLocal();
    p.dataBase = DateEdit3->Date();
    p.chave = QStringLiteral("S");
    p.inicial = DateEdit1->Date();
    p.final_ = DateEdit2->Date();
    p.utilizaEmpresaLocalCC = V_UtilizaEmpresaLocalConformeContaCorrente;
    p.grupoEmpenho = Inteiro(EdtGrupoEmpenho);
    p.codigoIndice = Inteiro(edtIndice);
    p.usuario = korva::RetornaUsuario().trimmed().toUpper();
    ParametrosListagem auxiliar = p;
    auxiliar.comIndiceUsuario = false;
    DefineParametros(Q_Auxiliar, auxiliar);
    DefineParametros(Q_Titulo_Aberto, p);
    AbreAuxiliarRegistraMoedas();
}

// Finds the title's kind, then looks for the pair of kind and user. Without that pair it warns and
// aborts, which ends Edit1Exit before the list is opened.
void TF_Pagamento_Titulo_Novo::ValidaEspecieUsuario(const QString& usuario, qint64 sequencialTitulo)
{
    const QVariant especie = korva::sql::Valor(
        QStringLiteral("SELECT /*PRG# 3720*/ sequencial_especie_titulo FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :CHAVE"),
        {{"CHAVE", sequencialTitulo}});
    if (korva::sql::Existe(QStringLiteral("SELECT /*PRG# 3721*/ 1 FROM korva_fin.especie_titulo_usuario "
                                          "WHERE id_especie_titulo = :ESPECIE AND usuario = :USUARIO"),
                           {{"ESPECIE", especie}, {"USUARIO", usuario}}))
        return;
    Aviso(QStringLiteral("O Usuário \"") + usuario + QStringLiteral("\", não esta cadastrado na Espécie De Títulos ") +
          QString::number(especie.toLongLong()) + QStringLiteral(" Por favor, verifique!"));
    platform::Abort();
}

// Searches titles by key or by text and adds those found to in-clause list 1. The caller names the
// one parameter that differs and builds the statement from the same release flag, which here
// decides whether DATA_BASE is bound and which second line the refusal shows.
void TF_Pagamento_Titulo_Novo::ProcuraTitulos(const QString& sql, const char* parametro, const QVariant& valor,
                                              QWidget* campo, const QString& segundaLinhaLiberado)
{
    const bool liberado = LiberacaoPagamentoAberta();
    auto q = std::make_unique<platform::db::Query>(&Data_Base());
    q->SQL().SetText(sql);
    q->ParamByName(QLatin1String(parametro))->SetValue(valor);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(EmpresaFiltro());
    q->ParamByName(QStringLiteral("LOCAL"))->SetAsInteger(EmpresaLocal());
    q->ParamByName(QStringLiteral("UTILIZA_EMPRESA_LOCAL_CC"))->SetAsInteger(V_UtilizaEmpresaLocalConformeContaCorrente);
    // The base date is bound at midnight, and only for the release variant of the statement.
    if (liberado)
        q->ParamByName(QStringLiteral("DATA_BASE"))->SetAsDateTime(QDateTime(DateEdit3->Date(), QTime(0, 0)));
    q->Open();
    if (q->IsEmpty()) {
        Erro(QStringLiteral("Título pagar inexistente nesta empresa !") + QLatin1Char('\r') +
             (liberado ? segundaLinhaLiberado : QStringLiteral(" Já liquidado, ou já enviado para pagamento eletrônico!")));
        Foca(campo);
        platform::Abort();
    }
    std::vector<qint64> chaves;
    const bool aceite = korva::RetornaConfig(QStringLiteral("obrigatorio_aceite_pagamento")).toInt() == 1;
    for (q->First(); !q->Eof(); q->Next()) {
        const QString origem = q->FieldByName("ORIGEM")->AsString();
        const bool semAceite = q->FieldByName("DATA_APROVACAO_PAGTO")->IsNull();
        static const QStringList semProcesso{QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("C")};
        // Where acceptance is mandatory, a title without an approval date is refused unless its
        // origin is T, A, D or C. Origin T without a date passes; any other origin without one
        // stops the search.
        if (aceite && !semProcesso.contains(origem) && semAceite) {
            Erro(QStringLiteral("Este título deve passar pelo processo de aceite !"));
            platform::Abort();
        }
        chaves.push_back(q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsLargeInt());
    }
    // The keys are added only after every title has passed, so one refused title leaves the list
    // of keys as it was.
    for (qint64 chave : chaves)
        korva::InsereClausulaIn(1, chave);
}

// Adds the typed key to those already collected and lists again. The keys stay in list 1 until a
// change of criterion or FormShow clears it, so typing 10 and then 11 leaves both in it. A zero
// key skips the search but still reopens the list.
void TF_Pagamento_Titulo_Novo::Edit1Exit()
{
    const qint64 chave = Inteiro(Edit1);
    const bool liberado = LiberacaoPagamentoAberta();
    if (chave != 0)
        ProcuraTitulos(SQLProcuraChave(liberado), "CHAVE", chave, Edit1,
                       QStringLiteral(" Já liquidado, ou não autorizado para pagamento!"));
    ReabrePelaChave();
    // In this mode every title the auxiliary query selected must be of a kind the user is
    // registered for. The check comes before the list opens, so a refusal shows no new rows.
    if (FBaixarPeloFechamentoViagem == 1) {
        const QString usuario = korva::RetornaUsuario().trimmed().toUpper();
        const auto* campo = Q_Auxiliar.FieldByName("SEQUENCIAL_TITULO_PAGAR");
        for (int linha = 1; linha <= Q_Auxiliar.RecordCount(); ++linha)
            ValidaEspecieUsuario(usuario, Q_Auxiliar.RecordValue(linha, *campo).toLongLong());
    }
    Q_Titulo_Aberto.Close();
    Q_Titulo_Aberto.Open();
    const bool linhas = !Q_Titulo_Aberto.IsEmpty();
    b_detalhes->setEnabled(linhas);
    SpeedButton3->setEnabled(linhas);
    // The emptied field counts as zero, so leaving it again adds nothing, and the returned focus
    // lets the next key be typed at once.
    Edit1->clear();
    Foca(Edit1);
}

void TF_Pagamento_Titulo_Novo::Edit4Exit()
{
    const QString texto = Edit4->text().trimmed();
    // The field can also lose focus because another criterion was chosen, and then its text must
    // not start a search. Unlike the key field, empty text does not reopen the list.
    if (texto.isEmpty() || !CriterioDeTexto(Criterio()))
        return;
    ProcuraTitulos(SQLProcuraTexto(Criterio(), LiberacaoPagamentoAberta()), "NUMERO_TITULO", texto, Edit4,
                   QStringLiteral(" Já liquidado, ou não autorizado para  pagamento!"));
    ReabrePelaChave();
    Q_Titulo_Aberto.Close();
    Q_Titulo_Aberto.Open();
    const bool linhas = !Q_Titulo_Aberto.IsEmpty();
    b_detalhes->setEnabled(linhas);
    SpeedButton3->setEnabled(linhas);
    Edit4->clear();
    Foca(Edit4);
}

// Takes in the typed key without the field having to be left.
void TF_Pagamento_Titulo_Novo::InsereTtulos1Click()
{
    Edit1Exit();
    Foca(Edit1);
}

// Shows the name belonging to the code and starts the search at once. The criterion decides
// whether the code is looked up as a supplier or as a retention. An unknown code leaves the name
// blank but still searches; zero only clears the name.
void TF_Pagamento_Titulo_Novo::Edit3Exit()
{
    const qint64 codigo = Inteiro(Edit3);
    if (codigo == 0) {
        Label2->clear();
        return;
    }
    const QVariant nome =
        Criterio() == CriterioFornecedor
            ? korva::sql::Valor(QStringLiteral("SELECT /*PRG# 3722*/ razao_social FROM korva_mat.fornecedor WHERE codigo_fornecedor = :CODIGO"),
                                {{"CODIGO", codigo}})
            : korva::sql::Valor(QStringLiteral("SELECT /*PRG# 3723*/ descricao FROM korva_fis.tipo_retencao_irrf WHERE codigo_retencao = :CODIGO"),
                                {{"CODIGO", codigo}});
    Label2->setText(nome.toString());
    b_executaClick();
}

void TF_Pagamento_Titulo_Novo::b_fornecedorClick()
{
    Foca(Edit3);
    const bool fornecedor = Criterio() == CriterioFornecedor;
    // The two lookups return different columns because the code comes second in the supplier
    // statement and first in the retention one.
    const QVariant escolhido =
        fornecedor
            ? F_PesquisaGlobal2->Open(QStringLiteral("SELECT razao_social \"Razão Social\", codigo_fornecedor \"Código\", "
                                                     "nome_fantasia \"Fantasia\" FROM KORVA_MAT.Fornecedor"),
                                      2, 1, 1, pgWordSearch)
            : F_PesquisaGlobal2->Open(QStringLiteral(" SELECT t.codigo_retencao \"Código Retenção\"        ,t.descricao \"Descrição\"                FROM korva_fis.tipo_retencao_irrf t       ORDER BY t.codigo_retencao                 "),
                                      1, 1, 1, pgWordSearch);
    // A cancelled lookup keeps the present code and list.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    Edit3->SetValue(escolhido.toDouble());
    Edit3Exit();
}

// A batch is accepted only if it is of type C, is dated exactly on the base date and has status A,
// approved. Any other number ends in a warning and an abort before the list is searched, so after
// changing the base date a batch may no longer be found.
void TF_Pagamento_Titulo_Novo::edtRemessaPagtoExit()
{
    const qint64 remessa = Inteiro(edtRemessaPagto);
    if (remessa == 0)
        return;
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG# 3724*/ situacao
  FROM korva_fin.pagamento_eletronico
 WHERE sequencial_pagamento = :REMESSA
   AND data_pagamento = :DATA::date
   AND tipo = 'C')SQL"),
                                    {{"REMESSA", remessa}, {"DATA", DateEdit3->Date()}});
    if (q->IsEmpty()) {
        Aviso(QStringLiteral("Atenção! Remessa Pagamento não localizada. Por favor verifique."));
        platform::Abort();
    }
    if (q->FieldByName("SITUACAO")->AsString() != QLatin1String("A")) {
        Aviso(QStringLiteral("Atenção! Esta Remessa Pagamento precisa ser Aprovada. Por favor verifique."));
        platform::Abort();
    }
    b_executaClick();
}

// The lookup shows batches of every status for the local company and base date. One that is still
// pending can be picked, but the exit handler called at the end refuses it.
void TF_Pagamento_Titulo_Novo::B_RemessaPagtoClick()
{
    Foca(edtRemessaPagto);
    const QVariant escolhido = F_PesquisaGlobal2->Open(
        QStringLiteral(R"SQL(SELECT sequencial_pagamento "Código", data_pagamento "Data Pagamento",
       CASE situacao WHEN 'P' THEN 'Pendente' WHEN 'G' THEN 'Aguardando Aprovação' WHEN 'A' THEN 'Aprovado'
                     WHEN 'E' THEN 'Enviado' WHEN 'R' THEN 'Rejeitado' ELSE 'Finalizado' END "Situação"
  FROM korva_fin.pagamento_eletronico
 WHERE tipo = 'C'
   AND codigo_empresa = :EMPRESA
   AND data_pagamento = :DATA::date)SQL"),
        {{QStringLiteral("EMPRESA"), EmpresaLocal()}, {QStringLiteral("DATA"), DateEdit3->Date()}}, 1, 1, 1, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    edtRemessaPagto->SetValue(escolhido.toDouble());
    edtRemessaPagtoExit();
}

// Only the description is refreshed. The index itself is read from the field by the next search,
// so changing it does not alter the list on screen.
void TF_Pagamento_Titulo_Novo::edtIndiceExit()
{
    const qint64 indice = Inteiro(edtIndice);
    if (indice <= 0) {
        lblDescricaoIndice->clear();
        return;
    }
    lblDescricaoIndice->setText(
        korva::sql::Valor(QStringLiteral("SELECT /*PRG# 3725*/ descricao FROM korva_fin.indice WHERE codigo_indice = :CODIGO"),
                          {{"CODIGO", indice}})
            .toString());
}

void TF_Pagamento_Titulo_Novo::btnInidceClick()
{
    const QVariant escolhido = F_PesquisaGlobal2->Open(
        QStringLiteral("select codigo_indice \"Código\", descricao \"Descrição\", cifra \"Cifra\" from korva_fin.indice"), 1, 2, 1,
        pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull()) {
        lblDescricaoIndice->clear();
        return;
    }
    edtIndice->SetValue(escolhido.toDouble());
    edtIndiceExit();
}

// Zero means all groups, and a negative number returns without any message or change to the
// description. An unknown group warns and aborts. The group takes effect at the next opening of
// the list, when the parameters and statement blocks are set again.
void TF_Pagamento_Titulo_Novo::EdtGrupoEmpenhoExit()
{
    const qint64 grupo = Inteiro(EdtGrupoEmpenho);
    if (grupo == 0) {
        Lbl_DescricaoGrupoEmpenho->setText(QStringLiteral("<Todos>"));
        return;
    }
    if (grupo < 0)
        return;
    const auto q = korva::sql::Abre(QStringLiteral("SELECT /*PRG# 3726*/ codigo_grupo_empenho, descricao, tipo, classificacao "
                                                   "FROM korva_ger.grupo_empenho WHERE codigo_grupo_empenho = :CODIGO"),
                                    {{"CODIGO", grupo}});
    if (q->IsEmpty()) {
        Aviso(QStringLiteral("ATENÇÃO! Grupo Empenho não cadastrado."));
        Lbl_DescricaoGrupoEmpenho->clear();
        Foca(EdtGrupoEmpenho);
        platform::Abort();
    }
    Lbl_DescricaoGrupoEmpenho->setText(q->FieldByName("DESCRICAO")->AsString());
}

void TF_Pagamento_Titulo_Novo::SpdB_GrupoEmpenhoClick()
{
    const QVariant escolhido = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT g.codigo_grupo_empenho \"Código\",       g.descricao \"Grupo Empenho\"        FROM korva_ger.grupo_empenho g"),
        1, 2, 1, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull()) {
        Lbl_DescricaoGrupoEmpenho->clear();
        return;
    }
    EdtGrupoEmpenho->SetValue(escolhido.toDouble());
    EdtGrupoEmpenhoExit();
}

// The cursor is moved first because EmpresaLocal reads it. The filter company then follows the
// local one, and the parameters are reopened for that company so the release setting matches it.
void TF_Pagamento_Titulo_Novo::DBLookupComboBox1CloseUp()
{
    Q_Local.Locate(QStringLiteral("CODIGO_EMPRESA"), DBLookupComboBox1->currentData());
    const qint64 codigo = EmpresaLocal();
    PosicionaEmpresa(DBLookupComboBox2, Q_Empresa, codigo);
    AbreParametrosFinanceiro(codigo);
    preencheFiltroCriterio();
}

void TF_Pagamento_Titulo_Novo::DBLookupComboBox2CloseUp()
{
    Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), DBLookupComboBox2->currentData());
    // The filter company drives the local one only with the parameter at 1. Otherwise the two are
    // independent in this direction, and the list stays open.
    if (V_UtilizaEmpresaLocalConformeContaCorrente != 1)
        return;
    const int anterior = Criterio();
    Q_Titulo_Aberto.Close();
    const qint64 escolhida = EmpresaFiltro();
    // Code 0 names no company, so the local side then falls back to the user's own.
    PosicionaEmpresa(DBLookupComboBox1, Q_Local, escolhida == 0 ? korva::RetornaEmpresa().toLongLong() : escolhida);
    preencheFiltroCriterio();
    // Setting the index emits no activated signal, so the criterion is kept without emptying the
    // fields already typed.
    ComboBox1->setCurrentIndex(anterior);
}

// Reopens the parameters for the local company, which the batch criterion depends on, and refills
// the criteria. Clearing the combo loses the selection, so the index is saved before and put back
// after.
void TF_Pagamento_Titulo_Novo::preencheFiltroCriterio()
{
    const int anterior = Criterio();
    AbreParametrosFinanceiro(EmpresaLocal());
    ComboBox1->clear();
    ComboBox1->addItems(TextosCriterios());
    ComboBox1->setCurrentIndex(anterior);
}

// Prepares the window for another caller. Type B lists one title by key and sets its write-off
// type, ready to be paid; any other type fills the paid tab and moves to the title's payment. Keys
// arrive as doubles and are cut to whole numbers, so 1234.0 becomes 1234. The result is false
// without a window, when the payment is not found, or when a step throws.
bool TF_Pagamento_Titulo_Novo::InicializaDados(double empresaLocal, double empresaFiltro, double sequencialTitulo,
                                               double codigoTipoBaixa, double /*Desconto*/, const QDate& dataBase,
                                               const QString& Tipo)
{
    if (!F_Pagamento_Titulo_Novo)
        return false;
    try {
        // Both roads list the payments by title from here on.
        TitulosPagos->SetComChave(true);
        Q_Local.Locate(QStringLiteral("CODIGO_EMPRESA"), qint64(empresaLocal));
        Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), qint64(empresaFiltro));
        // The combos are set from the cursors and not from the arguments, so a company that was
        // not located leaves them showing the one actually in effect.
        PosicionaEmpresa(DBLookupComboBox1, Q_Local, EmpresaLocal());
        PosicionaEmpresa(DBLookupComboBox2, Q_Empresa, EmpresaFiltro());
        DateEdit3->SetDate(dataBase);
        if (Tipo != QLatin1String("B")) {
            const QVariant cancelar = korva::sql::Valor(QStringLiteral("select /*PRG# 3717*/ cancelar_liquidacao from korva_rh.funcionario "
                                                                       " where username = korva.usuario() "));
            permite_cancelar = cancelar.isValid() ? cancelar.toInt() : 0;
            // The payments are searched from the base date up to the server's current day, so the
            // title has to have been paid within that span to be located.
            TitulosPagos->dDataInicial->SetDate(dataBase);
            TitulosPagos->dDataFinal->SetDate(korva::RetornaDataServidor().date());
            TitulosPagos->b_ExecutaTitClick();
            const bool achou = TitulosPagos->Q_Cheque.Locate(QStringLiteral("CHAVE"), qint64(sequencialTitulo));
            // Called directly so that what depends on the current payment is refreshed whether or
            // not the search moved the cursor.
            TitulosPagos->Q_ChequeAfterScroll();
            return achou;
        }
        ComboBox1->setCurrentIndex(CriterioChave);
        // Has to come before the key is set: it clears the collected keys and empties Edit1. The
        // setCurrentIndex above does not trigger it.
        ComboBox1Change();
        Edit1->SetValue(sequencialTitulo);
        // Searches and lists the title as if the key had been typed. A refusal inside it aborts,
        // which the catch below turns into false, and the write-off type is then not set.
        Edit1Exit();
        Q_Tipo_Baixa.Close();
        Q_Tipo_Baixa.ParamByName(QStringLiteral("TIPO_BAIXA"))->SetAsInteger(qint64(codigoTipoBaixa));
        Q_Tipo_Baixa.Open();
        Edit2->setText(QString::number(qint64(codigoTipoBaixa)));
        Edit2Exit();
        return true;
    } catch (...) {
        // The handlers showed their own refusals; the caller only hears false.
        return false;
    }
}
