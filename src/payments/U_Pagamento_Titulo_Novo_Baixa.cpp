/*
 * Lets the clerk complete and confirm a payment whose header and title rows were prepared by the
 * payments window; both stay that window's datasets, reached through janela_. FormShow sets edit
 * rights, exchange rate and panels, then the exits of the account, history and species fields
 * check what was entered and write it to the header. A change of paying currency recomputes the
 * title rows. Totals travel as label texts: Label9 holds the net sum and lblLiquidoValor what is
 * left after an offset. OK posts the header, copies everything into a plain structure for
 * ConfirmacaoBaixa, and closes only when that reports the payment as closed.
 */
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/payments/AdiantamentosDaBaixa.h"
#include "src/payments/BotoesOcupados.h"
#include "src/payments/ConfirmacaoBaixa.h"
#include "src/payments/InicioBaixa.h"
#include "src/payments/MoedasPagamento.h"
#include "src/payments/RegrasBaixaDialogo.h"
#include "src/payments/RegrasLinhaBaixa.h"
#include "src/payments/RetencaoIva.h"
#include "src/payments/SQLPagamentoTitulo.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "src/payments/ValoresBaixa.h"
#include "src/printing/api/ImpressaoComprovanteRetencao.h"

#include "ui_U_Pagamento_Titulo_Novo_Baixa.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <map>

using platform::Decimal;
using platform::db::DataSetState;
using namespace platform::ui;
using namespace korva::pagamento;

TF_Pagamento_Titulo_Novo_Baixa* F_Pagamento_Titulo_Novo_Baixa = nullptr;

namespace {

// Changes the look only. The caller has to set the enabled or read-only state itself, as
// SomenteLeitura and FormShow do, or the field would look locked and still accept typing. The
// empty style sheet gives the widget back its inherited colours.
void Editavel(QWidget* w, bool sim)
{
    w->setStyleSheet(sim ? QString() : QStringLiteral("background-color: palette(button);"));
}

// Locks typing and paints the field to match, but leaves the enabled state alone. FormShow decides
// that one separately from the kind of operation, so an account field can be enabled and still
// read-only.
void SomenteLeitura(DBEdit* e, bool somenteLeitura)
{
    e->SetReadOnly(somenteLeitura);
    Editavel(e, !somenteLeitura);
}

// A null value and a field the query does not have both read as zero, so sums and "greater than
// zero" tests need no guard. Where an absent amount must stay different from zero, use
// DecimalOpcional instead.
Decimal ValorDe(const platform::db::DataSet& q, const char* campo)
{
    const auto* f = q.FindField(QLatin1String(campo));
    return !f || f->IsNull() ? Decimal(0) : f->AsDecimal();
}

// Zero stands for "no key" and for "flag off". A column name that the query lacks also gives 0
// without an error, so after renaming a column in the SQL check the names passed here: the flag
// would just look switched off.
qint64 InteiroDe(const platform::db::DataSet& q, const char* campo)
{
    const auto* f = q.FindField(QLatin1String(campo));
    return !f || f->IsNull() ? 0 : f->AsLargeInt();
}

// Drops the time of day. The empty result lets callers fall back on the window's base date with
// value_or, so a header without DATA_BAIXA is still converted at a definite date.
std::optional<QDate> DataDe(const platform::db::DataSet& q, const char* campo)
{
    const auto* f = q.FindField(QLatin1String(campo));
    if (!f || f->IsNull())
        return std::nullopt;
    return f->AsDateTime().date();
}

// The open value of the receivables of the supplier's own party (the
// customer of the same ID_ENTIDADE), counting only those still open.
Decimal AbertoRecebiveisDoFornecedor(const QString& fornecedor)
{
    // The supplier code arrives as text, so the column is cast to text for the comparison. Each
    // receivable is valued at the server's date and the outer WHERE removes zero and negative ones
    // before the sum: open values of 100, 0 and -30 give 100, not 70.
    const QVariant v = korva::sql::Valor(QStringLiteral(R"SQL(SELECT coalesce(sum(a.aberto), 0) TOTAL_COMPENSAR
  FROM (SELECT pkg_titulo_receber.valor_aberto(R.sequencial_titulo_receber, korva.agora()::date) aberto
          FROM korva_fin.titulo_receber R
          JOIN korva_fin.cliente C ON C.codigo_cliente = R.codigo_cliente
          JOIN korva_mat.fornecedor F ON F.id_entidade = C.id_entidade
         WHERE F.codigo_fornecedor::text = :codigo_cliente) a
 WHERE a.aberto > 0)SQL"),
                                         {{"codigo_cliente", fornecedor}});
    // An answer that does not parse as a number counts as nothing open, and OfereceCompensacao
    // then passes over the title without asking.
    return Decimal::TryParse(v.toString()).value_or(Decimal(0));
}

// The company whose accounts may pay. With the flag at 1 it is the current row of Q_Empresa,
// provided that query is open, has a row and gives a code other than 0; in every other case it is
// the local company. The account search and the account check both use it, so they agree on which
// accounts belong.
qint64 EmpresaDaConta(const TF_Pagamento_Titulo_Novo& w)
{
    if (w.V_UtilizaEmpresaLocalConformeContaCorrente == 1 && w.Q_Empresa.Active() && !w.Q_Empresa.IsEmpty()) {
        const qint64 e = w.Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsLargeInt();
        if (e != 0)
            return e;
    }
    return w.EmpresaLocal();
}

// Compared as text, so a missing setting reads as an empty string and gives false. The answer
// decides whether the withholding total is shown and kept up to date after title rows are changed
// or removed.
bool Pais5860() { return korva::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toString() == QLatin1String("5860"); }

// The configured currencies are taken from the title row itself. The values are positional:
// national, first foreign, second foreign, then the international-account flag. A currency that is
// not configured comes out as 0.
MoedasConfiguradas MoedasDaLinha(const platform::db::DataSet& q)
{
    return {InteiroDe(q, "MOEDA_NACIONAL"), InteiroDe(q, "MOEDA_ESTRANGEIRA1"), InteiroDe(q, "MOEDA_ESTRANGEIRA2"),
            InteiroDe(q, "CONTA_MOEDA_INTERNACIONAL") == 1};
}

}  // namespace

// Builds the dialog around a window it only refers to, so that window has to outlive it. The order
// counts: MontaCorpo creates the body before the control pointers are copied, the fields are bound
// before their exits are connected, and the detail form comes after the controls it works with.
TF_Pagamento_Titulo_Novo_Baixa::TF_Pagamento_Titulo_Novo_Baixa(TF_Pagamento_Titulo_Novo& janela, QObject* owner)
    : TFilter(owner), janela_(janela), ui_(std::make_unique<Ui::TF_Pagamento_Titulo_Novo_Baixa>())
{
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Baixa"));
    SetCaption(QStringLiteral("Pagamento Título"));
    F_Pagamento_Titulo_Novo_Baixa = this;
    B_Porta = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Porta"), QStringLiteral("&Leitor"));
    b_CodBarManual = CriaBotaoToolBar(*ToolBar1, QStringLiteral("b_CodBarManual"), QStringLiteral("CodBar &Manual"));
    MontaCorpo(*this, *ui_);
    auto& u = *ui_;
    Grid_Titulos = u.Grid_Titulos;
    b_adiciona = u.b_adiciona, b_modifica = u.b_modifica, b_exclui = u.b_exclui;
    PanelCredito = u.PanelCredito, PanelAdiantamento = u.PanelAdiantamento;
    pnlAdiantamentosFornecedor = u.pnlAdiantamentosFornecedor;
    lbExistemCredito = u.lbExistemCredito, lbExistemAdiantamento = u.lbExistemAdiantamento;
    richAdiantamentos = u.richAdiantamentos;
    dbNumeroConta = u.dbNumeroConta, dbHistBanc = u.dbHistBanc, dbEspMov = u.dbEspMov, dbDocumento = u.dbDocumento;
    dbNominal = u.dbNominal, dbTcValor = u.dbTcValor, dbValorLimiteLiqCheque = u.dbValorLimiteLiqCheque;
    dbNumeroRecibo = u.dbNumeroRecibo, dbComprovanteRetencao = u.dbComprovanteRetencao;
    dbdDataBaixa = u.dbdDataBaixa, dbdVencimento = u.dbdVencimento;
    b_conta = u.b_conta, b_historico = u.b_historico, b_especie = u.b_especie;
    dbLbNomeConta = u.dbLbNomeConta, dbLbDescHistBanc = u.dbLbDescHistBanc;
    Label16 = u.Label16, Label22 = u.Label22, Label17 = u.Label17, Label11 = u.Label11, Label18 = u.Label18;
    ComLed1 = u.ComLed1;
    pnlValorcambio = u.pnlValorcambio, PanelChequePre = u.PanelChequePre, PanelRecibo = u.PanelRecibo;
    pnlQtdeValorCheque = u.pnlQtdeValorCheque;
    gbLiqChequeFracionada = u.gbLiqChequeFracionada, grpCheques = u.grpCheques, gbAdiantamentos = u.gbAdiantamentos;
    cbLiqChequeFracionada = u.cbLiqChequeFracionada, CbDtVencimento = u.CbDtVencimento, CheckNumRecibo = u.CheckNumRecibo;
    lbl_ValorLimite = u.lbl_ValorLimite, lblQtdCheques = u.lblQtdCheques, EdtValor = u.EdtValor;
    pnlComprovanteRetencao = u.pnlComprovanteRetencao, Pn_ChequesSelecionados = u.Pn_ChequesSelecionados;
    Pn_CompensacaoFinanceira = u.Pn_CompensacaoFinanceira;
    lblTotalRetencao = u.lblTotalRetencao, Label9 = u.Label9, lblTotalCompValor = u.lblTotalCompValor;
    lblLiquidoValor = u.lblLiquidoValor, DBText1 = u.DBText1;
    ComLed1->setToolTip(QStringLiteral("Leitor Desativado"));
    dbNominal->setMaxLength(40);
    // Hidden state is more than looks here. ModoAdiantamento, ModoCheque, AtualizaLiquido and the
    // data for the confirmation read the current mode from whether these panels are hidden, so
    // starting with one of them shown would start the dialog in that mode.
    for (QWidget* oculto : {static_cast<QWidget*>(pnlQtdeValorCheque), static_cast<QWidget*>(grpCheques),
                            static_cast<QWidget*>(pnlComprovanteRetencao), static_cast<QWidget*>(Pn_ChequesSelecionados),
                            static_cast<QWidget*>(Pn_CompensacaoFinanceira), static_cast<QWidget*>(gbAdiantamentos)})
        oculto->setVisible(false);

    // The header on the window's transaction, the titles on its work rows.
    const std::pair<DBEdit*, const char*> campos[] = {
        {dbNumeroConta, "NUMERO_CONTA"}, {dbHistBanc, "CODIGO_HISTORICO_BANCARIO"},
        {dbEspMov, "CODIGO_ESPECIE_MOVIMENTO"}, {dbDocumento, "DOCUMENTO"}, {dbNominal, "NOMINAL"},
        {dbTcValor, "TC_VALOR"}, {dbValorLimiteLiqCheque, "VALOR_LIMITE_COBRANCA"}, {dbNumeroRecibo, "NUMERO_RECIBO"}};
    for (const auto& [edit, campo] : campos) {
        edit->SetDataSource(&janela_.DS_TransacaoPag);
        edit->SetDataField(QLatin1String(campo));
    }
    dbdDataBaixa->SetDataSource(&janela_.DS_TransacaoPag);
    dbdDataBaixa->SetDataField(QStringLiteral("DATA_BAIXA"));
    dbdVencimento->SetDataSource(&janela_.DS_TransacaoPag);
    dbdVencimento->SetDataField(QStringLiteral("DATA_VENCIMENTO"));
    dbComprovanteRetencao->SetDataSource(&Ds_ComprovanteRetencao);
    dbComprovanteRetencao->SetDataField(QStringLiteral("NUMERO_COMPROVANTE_RETENCAO"));
    Grid_Titulos->SetDataSource(&janela_.DS_Pagamento_Titulo);
    // Rows change only through the detail form and the recalculation, which also refresh the
    // totals. Editing in a cell would leave Label9 behind the rows.
    Grid_Titulos->SetReadOnly(true);
    // The transaction's titles by their captions; its keys are not shown.
    const std::pair<const char*, const char*> colunasTitulos[] = {
        {"CODIGO_ESPECIE", "Espécie"},       {"NUMERO_TITULO", "Título"},      {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
        {"NUMERO_TITULO_BANCO", "Título Banco"}, {"DESCRICAO_TITULO", "Favorecido"}, {"VALOR_BRUTO", "Bruto"},
        {"ACRESCIMOS", "Acréscimos"},        {"DESCONTOS", "Descontos"},       {"VALOR_LIQUIDO", "Líquido"}};
    for (const auto& [campo, titulo] : colunasTitulos) {
        platform::ui::GridColumn* coluna = Grid_Titulos->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }

    // The field passes itself as Sender, which tells the handler that a person left it. With a
    // null Sender, as used while the dialog opens, an account not found or a blank history is
    // passed over without a message.
    dbNumeroConta->OnExit = [this] { dbNumeroContaExit(dbNumeroConta); };
    dbHistBanc->OnExit = [this] { dbHistBancExit(dbHistBanc); };
    dbEspMov->OnExit = [this] { dbEspMovExit(dbEspMov); };
    dbDocumento->OnExit = [this] { dbDocumentoExit(); };
    dbTcValor->OnExit = [this] { dbTcValorExit(); };
    // A due date typed (left) or picked in the calendar re-splits the own cheques.
    dbdVencimento->OnExit = [this] { dbdVencimentoAlterado(); };
    dbdVencimento->OnCloseUp = [this] { dbdVencimentoAlterado(); };
    On(b_adiciona, &QToolButton::clicked, [this] { b_adicionaClick(); });
    On(b_modifica, &QToolButton::clicked, [this] { b_modificaClick(); });
    On(b_exclui, &QToolButton::clicked, [this] { b_excluiClick(); });
    On(b_conta, &QToolButton::clicked, [this] { b_contaClick(); });
    On(b_especie, &QToolButton::clicked, [this] { b_especieClick(); });
    On(b_historico, &QToolButton::clicked, [this] { b_historicoClick(); });
    On(CbDtVencimento, &QCheckBox::clicked, [this] { CbDtVencimentoClick(); });
    On(CheckNumRecibo, &QCheckBox::clicked, [this] { CheckNumReciboClick(); });
    On(cbLiqChequeFracionada, &QCheckBox::clicked, [this] { AtualizaLiquidacaoFracionada(); });
    On(Grid_Titulos, &QAbstractItemView::doubleClicked, [this] { b_modificaClick(); });
    // F3 in a code field clicks its lookup.
    const std::pair<DBEdit*, QToolButton*> f3[] = {{dbNumeroConta, b_conta}, {dbHistBanc, b_historico}, {dbEspMov, b_especie}};
    for (const auto& [edit, botao] : f3) {
        // The button is copied into the lambda by an init-capture, because the loop's structured
        // binding goes out of scope and could not be captured directly before C++20. Returning
        // true consumes F3 even when the button is disabled, so the key does nothing else in that
        // case.
        OnEvent(edit, QEvent::KeyPress, [b = botao](QEvent& e) {
            if (static_cast<QKeyEvent&>(e).key() != Qt::Key_F3)
                return false;
            if (b->isEnabled())
                b->click();
            return true;
        });
    }
    // The grid's pop-up menu does what the buttons do.
    auto* menu = new QMenu(Grid_Titulos);
    QAction* Modifica1 = menu->addAction(QStringLiteral("&Modifica"));
    Modifica1->setShortcut(QKeySequence(Qt::Key_Return));
    QAction* Exclui1 = menu->addAction(QStringLiteral("&Exclui"));
    Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // With widget scope the shortcuts work only while the grid itself has the focus, so Return and
    // Ctrl+Delete keep their normal meaning in the edit fields. The actions must be added to the
    // grid as well as to the menu, since a widget-scoped shortcut belongs to the widgets holding
    // the action.
    for (QAction* a : {Modifica1, Exclui1}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        Grid_Titulos->addAction(a);
    }
    On(Modifica1, &QAction::triggered, [this] { b_modifica->click(); });
    On(Exclui1, &QAction::triggered, [this] {
        if (b_exclui->isEnabled())
            b_exclui->click();
    });
    Grid_Titulos->setContextMenuPolicy(Qt::CustomContextMenu);
    On(Grid_Titulos, &QWidget::customContextMenuRequested,
       [this, menu](const QPoint& ponto) { menu->popup(Grid_Titulos->viewport()->mapToGlobal(ponto)); });
    // The red alerts open their subforms.
    OnEvent(lbExistemAdiantamento, QEvent::MouseButtonRelease, [this](QEvent&) {
        // The call point is tested before use because calling an empty std::function throws.
        // Returning false leaves the mouse event to the label's normal handling.
        if (lbExistemAdiantamento->isVisible() && MostraAdiantamentos)
            MostraAdiantamentos(*this);
        return false;
    });
    OnEvent(lbExistemCredito, QEvent::MouseButtonRelease, [this](QEvent&) {
        if (lbExistemCredito->isVisible() && MostraCreditos)
            MostraCreditos(*this);
        return false;
    });
    OnShow = [this] { FormShow(); };
    OnClose = [this](CloseAction&) { FormClose(); };

    // The detail form lives as long as this dialog and serves add, modify and delete alike. It is
    // given the window through Vincula here, before any of those buttons can be pressed.
    detalhe_.reset(new TF_Pagamento_Titulo_Novo_Baixa_Detalhe(this));
    detalhe_->Created();
    F_Pagamento_Titulo_Novo_Baixa_Detalhe = detalhe_.get();
    detalhe_->Vincula(janela_);
    lblLiquidoValor->setText(Label9->text());
    // Kept last because it receives the whole dialog: by now the control pointers, the bindings
    // and the detail form are in place.
    LigaAdiantamentosCreditosCompensacao(*this, janela_);
}

TF_Pagamento_Titulo_Novo_Baixa::~TF_Pagamento_Titulo_Novo_Baixa()
{
    // The global is cleared only if it still points here. If a second dialog was built before this
    // one was destroyed, the pointer already belongs to the newer one and must stay.
    if (F_Pagamento_Titulo_Novo_Baixa == this)
        F_Pagamento_Titulo_Novo_Baixa = nullptr;
}

platform::db::Query& TF_Pagamento_Titulo_Novo_Baixa::Cabecalho() { return janela_.Q_TransacaoPag; }
platform::db::Query& TF_Pagamento_Titulo_Novo_Baixa::Titulos() { return janela_.Q_Pagamento_Titulo; }

// With the kind query closed the result is an empty string, so tests for "A", "T" or "CD" fail and
// the dialog behaves as for an ordinary kind. Trimming keeps a blank-padded code equal to those
// literals.
QString TF_Pagamento_Titulo_Novo_Baixa::Tipo() const
{
    return janela_.Q_Tipo_Baixa.Active() ? janela_.Q_Tipo_Baixa.FieldByName(QStringLiteral("TIPO"))->AsString().trimmed()
                                         : QString();
}

// Asks isHidden and not isVisible on purpose. A Qt widget reports itself as not visible while its
// window is not yet shown, so isVisible would answer no during construction and early showing even
// after the panel was switched on.
bool TF_Pagamento_Titulo_Novo_Baixa::ModoAdiantamento() const { return !gbAdiantamentos->isHidden(); }
bool TF_Pagamento_Titulo_Novo_Baixa::ModoCheque() const { return !grpCheques->isHidden(); }

// Call this before writing any header field. It leaves a header that is already being edited or
// inserted as it is, so values entered but not yet posted are kept.
void TF_Pagamento_Titulo_Novo_Baixa::EditaCabecalho()
{
    auto& c = Cabecalho();
    if (c.State() != DataSetState::Edit && c.State() != DataSetState::Insert)
        c.Edit();
}

// Does not return to its caller: Abort raises EAbort after the message. That is why the checks
// calling it have no return after the call and may treat the following lines as reached only by
// accepted values. The focus moves only to a field that can take it.
void TF_Pagamento_Titulo_Novo_Baixa::RecusaCampo(const QString& texto, QWidget* campo)
{
    MessageDlg(texto, mtError, {mbOK});
    if (campo->isVisible() && campo->isEnabled())
        campo->setFocus();
    platform::Abort();
}

// --- Show ---

void TF_Pagamento_Titulo_Novo_Baixa::FormShow()
{
    // The steps below depend on each other. The history handler runs before the history is locked,
    // the company parameters are read before the cheque panel is decided, and the advance panel is
    // shown before the advance layout is applied. Check these links before moving a step.
    auto& w = janela_;
    const QString k = Tipo();
    // Key 7 holds the receivables chosen for an offset. Both the offset total and the list sent to
    // the confirmation read it, so a choice left over from an earlier showing would be counted in
    // this payment.
    korva::LimpaClausulaIn(7);

    // 2. Withholding in country 5860: the titles' DESCONTOS carry it.
    const bool pais5860 = Pais5860();
    if (pais5860) {
        auto& t = Titulos();
        for (t.First(); !t.Eof(); t.Next())
            if (ValorDe(t, "DESCONTOS") > Decimal(0))
                existe_retencao = 1;
        // The pass above left the cursor at the end. Later steps read the current title, for
        // example its currency in dbNumeroContaExit, so it goes back to the first row.
        t.First();
        MostraTotalRetencao();
    }
    valor_retencao = Decimal(0);
    dbNumeroConta->setFocus();
    utiliza_leitor_cheque = korva::RetornaConfig(QStringLiteral("utiliza_leitor_cheque")).toInt();
    codigo_fornecedor = w.codigo_fornecedor;

    // 5. The cheque reader.
    const bool leitor = utiliza_leitor_cheque == 1 && k != QLatin1String("T");
    // The reader's buttons and lamp appear only when the setting is on and the kind is not "T",
    // the kind that shows the received-cheques panel further down.
    for (QWidget* c : {static_cast<QWidget*>(B_Porta), static_cast<QWidget*>(b_CodBarManual), static_cast<QWidget*>(ComLed1)})
        c->setVisible(leitor);
    if (leitor && ConfiguraLeitor) {
        try {
            ConfiguraLeitor(*this);
        } catch (...) {
            // A reader that cannot be set up leaves the dialog usable.
        }
    }

    // 6. Edit rights of the header.
    bool cabecalhoEditavel = operacao == QLatin1String("N");
    if (!cabecalhoEditavel) {
        for (QWidget* c : {static_cast<QWidget*>(dbNumeroConta), static_cast<QWidget*>(dbEspMov),
                           static_cast<QWidget*>(dbdDataBaixa), static_cast<QWidget*>(b_especie),
                           static_cast<QWidget*>(b_exclui), static_cast<QWidget*>(dbdVencimento)})
            c->setEnabled(false);
    } else {
        dbNumeroConta->setEnabled(true);
        dbEspMov->setEnabled(true);
        const bool data = korva::RetornaConfig(QStringLiteral("Permite_alterar_data_baixa")).toInt() == 1;
        // The write-off date has its own setting, so it can stay locked while the rest of a new
        // payment's header is open.
        dbdDataBaixa->setEnabled(data);
        Editavel(dbdDataBaixa, data);
        b_especie->setEnabled(true);
        b_exclui->setEnabled(true);
        dbdVencimento->setEnabled(true);
    }

    // 7. The kind's default row: a missing row leaves both editable.
    auto direitos = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG# 3740*/ t.permite_alterar_conta, t.permite_alterar_historico
  FROM korva_fin.tipo_baixa_conta_default t
  LEFT JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = t.sequencial_conta_corrente
 WHERE t.codigo_tipo_baixa::text = :tipo_baixa
   AND coalesce(t.codigo_empresa, :empresa) = :empresa
 ORDER BY t.codigo_empresa NULLS LAST
 LIMIT 1)SQL"),
                                     {{"tipo_baixa", w.Edit2->text().trimmed()}, {"empresa", w.EmpresaLocal()}});
    // The query sorts the local company's own row before one without a company and keeps the
    // first, so a company rule beats the general one. If a row exists but its flag is null,
    // InteiroDe gives 0 and the change is forbidden; only the total lack of a row permits it.
    auto permite = [&](const char* campo) {
        return direitos->IsEmpty() || InteiroDe(*direitos, campo) == 1;
    };
    contaAlteravel = permite("PERMITE_ALTERAR_CONTA");
    SomenteLeitura(dbNumeroConta, !contaAlteravel);
    // Run without a sender to fill the description and the species of a history already in the
    // header. It also decides whether the species may be changed, and that overrides the plain
    // enabling of b_especie a few lines above.
    dbHistBancExit(nullptr);
    const bool historico = permite("PERMITE_ALTERAR_HISTORICO");
    SomenteLeitura(dbHistBanc, !historico);
    b_historico->setEnabled(historico);
    // The account button needs both rights, that of a new payment and that of the kind. The
    // history button depends on the kind's right alone.
    b_conta->setEnabled(cabecalhoEditavel && contaAlteravel);

    // 8. The exchange rate.
    EditaCabecalho();
    const QVariant me1 = korva::RetornaConfig(QStringLiteral("moeda_estrangeira1"));
    // There is nothing to convert when no first foreign currency is set and the account currency
    // is not international, or when the default account currency is the national one. The rate is
    // then 1 and its field is hidden; otherwise a rate is looked up and shown.
    const bool semCambio = ((me1.isNull() || me1.toString().isEmpty()) &&
                            korva::RetornaConfig(QStringLiteral("conta_moeda_internacional")).toInt() == 0) ||
                           w.indice_conta_default == w.moeda_nacional;
    if (semCambio) {
        Cabecalho().FieldByName(QStringLiteral("TC_VALOR"))->SetAsDecimal(Decimal(1));
        Label18->setVisible(false);
        dbTcValor->setVisible(false);
    } else {
        // An agreed closing rate on the current row of the open-titles list beats the index of the
        // day. With a closing rate of 5.10 and an index of 5.25 the header gets 5.10; with a
        // closing rate of 0 it gets 5.25, and 0 if the index has no value for the write-off date
        // either.
        const Decimal fechamento = ValorDe(w.Q_Titulo_Aberto, "VALOR_FECHAMENTO_CAMBIO");
        const QDate dataBaixa = DataDe(Cabecalho(), "DATA_BAIXA").value_or(w.DateEdit3->Date());
        const Decimal taxa = fechamento > Decimal(0) ? fechamento
                                                     : ValorIndice(w.indice_conta_default, dataBaixa).value_or(Decimal(0));
        Cabecalho().FieldByName(QStringLiteral("TC_VALOR"))->SetAsDecimal(taxa);
        Label18->setVisible(true);
        dbTcValor->setVisible(true);
    }

    // 9-11. Alerts, receipt number, credits.
    PanelAdiantamento->setVisible(false);
    PanelRecibo->setVisible(false);
    if (k != QLatin1String("A")) {
        auto flags = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG# 3740*/ exibir_alerta_adiantamento, informar_numero_recibo
  FROM korva_fin.tipo_baixa WHERE codigo_tipo_baixa::text = :tipo)SQL"),
                                      {{"tipo", w.Edit2->text().trimmed()}});
        if (!flags->IsEmpty()) {
            // The kind's flag only permits the alert. It appears when the call point is filled and
            // reports advances, so a dialog without that call point shows no alert and raises no
            // error.
            if (InteiroDe(*flags, "EXIBIR_ALERTA_ADIANTAMENTO") == 1)
                PanelAdiantamento->setVisible(ExistemAdiantamentos && ExistemAdiantamentos(*this));
            if (InteiroDe(*flags, "INFORMAR_NUMERO_RECIBO") == 1)
                PanelRecibo->setVisible(true);
        }
    }
    // Called for its effect on an unticked box: it empties NUMERO_RECIBO and hides the field, so
    // the header does not carry a receipt number that nobody can see.
    CheckNumReciboClick();
    PanelCredito->setVisible(ExistemCreditos && ExistemCreditos(*this));

    // 12. Fractional liquidation of cheques.
    valor_limite_cobranca = Decimal(0);
    liquida_varios_cheques = 0;
    liquidacao_cheque_fracionada = false;
    cbLiqChequeFracionada->setChecked(false);
    auto parametros = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG# 3740*/ coalesce(valor_limite_cobranca, 0) valor_limite_cobranca,
       coalesce(liquida_varios_cheques, 0) liquida_varios_cheques
  FROM korva_fin.parametros WHERE codigo_empresa = :empresa)SQL"),
                                       {{"empresa", w.EmpresaLocal()}});
    // The defaults set just above remain when the company has no parameter row. A limit other than
    // zero is itself the switch for fractional liquidation; a limit of 0 turns it off.
    if (!parametros->IsEmpty()) {
        valor_limite_cobranca = ValorDe(*parametros, "VALOR_LIMITE_COBRANCA");
        liquida_varios_cheques = double(InteiroDe(*parametros, "LIQUIDA_VARIOS_CHEQUES"));
    }
    liquidacao_cheque_fracionada = !valor_limite_cobranca.IsZero();
    AtualizaLiquidacaoFracionada();

    // 13. A document is always there.
    EditaCabecalho();
    // The document must not be blank, and dbDocumentoExit refuses an empty one. The dash gives the
    // header an acceptable value before the clerk has typed anything.
    if (Cabecalho().FieldByName(QStringLiteral("DOCUMENTO"))->AsString().trimmed().isEmpty())
        Cabecalho().FieldByName(QStringLiteral("DOCUMENTO"))->SetAsString(QStringLiteral("-"));

    // 14. One own cheque for the whole amount.
    const bool cheque = Cabecalho().FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->AsString() == QLatin1String("CHE");
    // The species handler may already have run from step 7, but at that moment
    // liquida_varios_cheques had not been read for this showing. The cheque panel is therefore
    // decided again here, with the company's value known and Label9 as the amount of the single
    // cheque.
    if (k != QLatin1String("A") && liquida_varios_cheques == 1 && cheque) {
        pnlQtdeValorCheque->setVisible(true);
        EdtValor->setText(Label9->text());
        lblQtdCheques->setText(QStringLiteral("1"));
    } else {
        pnlQtdeValorCheque->setVisible(false);
    }

    // 15. Advance mode.
    if (k == QLatin1String("A")) {
        // Showing this group is what puts the dialog in advance mode. It must come before
        // AjustaTelaAdiantamento, which reruns the history and species handlers; these choose
        // their joins and the species type "M" by that mode.
        gbAdiantamentos->setVisible(true);
        idPagamentoAdiantamento = 0;
        AjustaTelaAdiantamento();
    } else {
        gbAdiantamentos->setVisible(false);
    }

    // 16. The withholding receipt of this payment.
    if (pais5860 && existe_retencao == 1) {
        // This panel being shown also tells the confirmation that there is a withholding. The new
        // row prepared below stays in insert state, from which DadosDaConfirmacao sees that the
        // receipt is new.
        pnlComprovanteRetencao->setVisible(true);
        AbreComprovante(Q_ComprovanteRetencao, UPd_ComprovanteRetencao, w.EmpresaLocal());
        // Set before the new row, so the edit takes the mask when it shows the row.
        if (auto* numero = Q_ComprovanteRetencao.FindField("NUMERO_COMPROVANTE_RETENCAO"))
            numero->EditMask = MascaraComprovante(w.EmpresaLocal());
        NovoComprovante(Q_ComprovanteRetencao);
    }

    // 17. Open advance balances of the suppliers concerned (key 9).
    MostraSaldosAdiantamento();

    // 18-20. Received cheques, offsets.
    if (k == QLatin1String("T")) {
        // The offset branch below does the same: both kinds hide the advance alert even if the
        // flags in step 9 had just shown it.
        PanelAdiantamento->setVisible(false);
        Pn_ChequesSelecionados->setVisible(true);
        Pn_ChequesSelecionados->setFixedHeight(278);
    } else {
        Pn_ChequesSelecionados->setVisible(false);
    }
    if (k == QLatin1String("CD")) {
        PanelAdiantamento->setVisible(false);
        // The panel has to be shown before AtualizaLiquido runs, because that method takes a
        // hidden panel to mean "no offset" and would copy Label9 unchanged.
        Pn_CompensacaoFinanceira->setVisible(true);
        Pn_CompensacaoFinanceira->setFixedHeight(278);
        AtualizaLiquido();
    } else {
        Pn_CompensacaoFinanceira->setVisible(false);
        // Kinds other than "CD" are asked whether to offset. A refusal inside this call raises
        // EAbort, so the steps after it are then not reached.
        OfereceCompensacao();
    }
    // 21. A pure offset confirms only with nothing left to pay.
    if (k == QLatin1String("CD"))
        B_OK->setEnabled(OkLiberado(k, lblLiquidoValor->text()));
    // With the account field disabled there is nothing to type first, so the focus goes straight
    // to OK if it can be pressed.
    if (B_OK->isEnabled() && !dbNumeroConta->isEnabled())
        B_OK->setFocus();
}

void TF_Pagamento_Titulo_Novo_Baixa::OfereceCompensacao()
{
    // Looks for the first title that is flagged for offset and whose supplier also owes something.
    // One match is enough for the question, since an accepted offset goes on to require the same
    // supplier in every row.
    auto& t = Titulos();
    QString codigo, descricao;
    for (t.First(); !t.Eof(); t.Next()) {
        if (InteiroDe(t, "UTILIZA_COMPENSACAO_FINANCEIRA") != 1)
            continue;
        // The receivables of the supplier's own party.
        const Decimal total = AbertoRecebiveisDoFornecedor(t.FieldByName(QStringLiteral("CODIGO"))->AsString());
        if (total > Decimal(0)) {
            codigo = t.FieldByName(QStringLiteral("CODIGO"))->AsString();
            descricao = t.FieldByName(QStringLiteral("DESCRICAO_TITULO"))->AsString();
            break;
        }
    }
    t.First();
    if (codigo.isEmpty())
        return;
    if (MessageDlg(QStringLiteral("Identificamos que o Fornecedor ") + codigo + QStringLiteral(" - ") + descricao +
                       QStringLiteral(" possui Títulos a Receber abertos. Deseja compensá-los?"),
                   mtConfirmation, {mbYes, mbNo}) != mrYes) {
        // Declining is not an error: the payment continues, and the amount to pay equals the whole
        // net sum.
        lblLiquidoValor->setText(Label9->text());
        return;
    }
    // The first row sets supplier, company and currency, and every row is compared with it. Titles
    // of suppliers 10, 10 and 12 are refused at the third one.
    const QString fornecedor = t.FieldByName(QStringLiteral("CODIGO"))->AsString();
    const qint64 empresa = InteiroDe(t, "CODIGO_EMPRESA");
    const qint64 moeda = InteiroDe(t, "CODIGO_INDICE");
    Decimal soma;
    for (t.First(); !t.Eof(); t.Next()) {
        // The tests run in the order supplier, company, currency, so a row that differs in more
        // than one gives only the first reason.
        const char* recusa = nullptr;
        if (t.FieldByName(QStringLiteral("CODIGO"))->AsString() != fornecedor)
            recusa = "Operação não permitida! Os Títulos selecionados não são do mesmo Fornecedor!";
        else if (InteiroDe(t, "CODIGO_EMPRESA") != empresa)
            recusa = "Operação não permitida! Os Títulos selecionados não são da mesma Empresa!";
        else if (InteiroDe(t, "CODIGO_INDICE") != moeda)
            recusa = "Operação não permitida! Os Títulos selecionados não são da mesma Moeda!";
        if (recusa) {
            t.First();
            MessageDlg(QString::fromUtf8(recusa), mtWarning, {mbOK});
            // The dialog does not open; the prepared transaction stays as the start left it.
            SetModalResult(mrCancel);
            platform::Abort();
        }
        // The work rows' open values, in the paying currency.
        soma += ValorDe(t, "VALOR_ABERTO");
    }
    t.First();
    PanelAdiantamento->setVisible(false);
    Pn_CompensacaoFinanceira->setVisible(true);
    Pn_CompensacaoFinanceira->setFixedHeight(245);
    // An empty call point counts like a chooser that was cancelled. Both branches end in
    // AtualizaLiquido, with different results: a panel still shown has the offset taken into
    // account, a panel hidden first goes back to the plain net sum.
    if (EscolheCompensacao && EscolheCompensacao(*this, soma)) {
        AtualizaLiquido();
    } else {
        Pn_CompensacaoFinanceira->setVisible(false);
        AtualizaLiquido();
    }
}

void TF_Pagamento_Titulo_Novo_Baixa::FormClose()
{
    // The serial reader belongs to the reader unit; nothing else is undone.
    ComLed1->setToolTip(QStringLiteral("Leitor Desativado"));
}

// --- Totals ---

Decimal TF_Pagamento_Titulo_Novo_Baixa::RetornaTotalLiquido()
{
    // Adds up the rows themselves and not any label, so it is the source from which Reconta
    // rebuilds Label9. The bookmark puts the cursor back, as the buttons act on the current row.
    auto& t = Titulos();
    const auto marca = t.GetBookmark();
    Decimal soma;
    for (t.First(); !t.Eof(); t.Next())
        soma += ValorDe(t, "VALOR_LIQUIDO");
    t.GotoBookmark(marca);
    return soma;
}

Decimal TF_Pagamento_Titulo_Novo_Baixa::RetornaTotalCompensar()
{
    // The net sum is read back from Label9, so that label must be current and written in
    // FormataValor's format before this is called. Besides returning the total, the method
    // refreshes the offset label.
    const Decimal s = LeValorFormatado(Label9->text());
    // Values the receivables listed under key 7 at the server's date. A sum over no rows is null
    // in SQL, and coalesce turns it into 0 when nothing was chosen.
    const QVariant aberto = korva::sql::Valor(QStringLiteral(R"SQL(SELECT coalesce(sum(pkg_titulo_receber.valor_aberto(T.sequencial_titulo_receber, korva.agora()::date)), 0)
  FROM korva_fin.titulo_receber T
 WHERE T.sequencial_titulo_receber IN (SELECT numero FROM korva.clausula_in WHERE chave = 7))SQL"));
    const Decimal total = TotalACompensar(Decimal::TryParse(aberto.toString()).value_or(Decimal(0)), s);
    lblTotalCompValor->setText(FormataValor(total));
    return total;
}

void TF_Pagamento_Titulo_Novo_Baixa::MostraSaldosAdiantamento()
{
    richAdiantamentos->clear();
    platform::db::Query q(&korva::BancoCompartilhado());
    q.SQL().SetText(korva::pagamento::SQLSaldoFornecedorAdiantamento());
    q.Open();
    QStringList linhas;
    for (; !q.Eof(); q.Next())
        linhas << LinhaSaldoAdiantamento(q.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->AsString(),
                                         ValorDe(q, "VALOR_ABERTO"));
    richAdiantamentos->setPlainText(linhas.join(QLatin1Char('\n')));
    // The panel follows the result: with no supplier balance found it disappears, so an empty box
    // is not left on the screen.
    pnlAdiantamentosFornecedor->setVisible(!linhas.isEmpty());
}

std::vector<qint64> TF_Pagamento_Titulo_Novo_Baixa::TitulosReceberEscolhidos() const
{
    // Reads the chosen keys in ascending order, so the same choice always reaches the confirmation
    // as the same list. With nothing chosen the list is empty.
    platform::db::Query q(&korva::BancoCompartilhado());
    q.SQL().SetText(QStringLiteral("SELECT numero FROM korva.clausula_in WHERE chave = 7 ORDER BY numero"));
    q.Open();
    std::vector<qint64> titulos;
    for (; !q.Eof(); q.Next())
        titulos.push_back(q.FieldByName(QStringLiteral("numero"))->AsLargeInt());
    return titulos;
}

void TF_Pagamento_Titulo_Novo_Baixa::AtualizaLiquido()
{
    // Without an offset panel the amount to pay is simply Label9. Otherwise the offset is computed
    // again at each call, which keeps the remainder right after title rows were added, changed or
    // removed.
    if (Pn_CompensacaoFinanceira->isHidden()) {
        lblLiquidoValor->setText(Label9->text());
        return;
    }
    const Decimal r = RetornaTotalCompensar();
    lblLiquidoValor->setText(FormataValor(LiquidoAposCompensacao(LeValorFormatado(Label9->text()), r)));
}

void TF_Pagamento_Titulo_Novo_Baixa::Reconta()
{
    // Label9 comes first because AtualizaLiquido reads it. The OK button is judged again only for
    // kind "CD", where it depends on what is left to pay; for other kinds the account check
    // decides.
    Label9->setText(FormataValor(RetornaTotalLiquido()));
    AtualizaLiquido();
    if (Tipo() == QLatin1String("CD"))
        B_OK->setEnabled(OkLiberado(Tipo(), lblLiquidoValor->text()));
}

void TF_Pagamento_Titulo_Novo_Baixa::MostraTotalRetencao()
{
    // The withholding is taken at the window's base date, not at the write-off date in the header.
    // The transaction key limits it to this payment.
    const QDate base = janela_.DateEdit3->Date();
    lblTotalRetencao->setText(FormataValor(TotalRetencao(InteiroDe(Cabecalho(), "ID_TRANSACAO_PAGAMENTO"), base)));
}

// --- Title rows ---

void TF_Pagamento_Titulo_Novo_Baixa::b_adicionaClick()
{
    // Collects the keys already in the payment for the detail form's filter. Titles 15 and 22 give
    // "15,22,", with the comma after the last one as well.
    auto& t = Titulos();
    QString filtro;
    const auto marca = t.GetBookmark();
    for (t.First(); !t.Eof(); t.Next())
        filtro += t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsString() + QLatin1Char(',');
    // The cursor has to return before the detail form is filled, because currency, tax number and
    // supplier code below are read from the current row. Without this they would come from
    // wherever the loop stopped.
    t.GotoBookmark(marca);
    detalhe_->SetTag(9);
    detalhe_->v_filtro_titulo_pagar = filtro;
    detalhe_->Pn_Criterio->setFixedHeight(31);
    detalhe_->Pn_Criterio->setVisible(true);
    detalhe_->v_Indice_titulo = int(InteiroDe(t, "CODIGO_INDICE"));
    detalhe_->v_cgc_fornecedor = t.FieldByName(QStringLiteral("CGC_FORNECEDOR"))->AsString();
    detalhe_->v_codigoFornecedorAnterior = t.FieldByName(QStringLiteral("CODIGO"))->AsString().toDouble();
    detalhe_->NovoRegistro(t);
    Reconta();
}

void TF_Pagamento_Titulo_Novo_Baixa::b_modificaClick()
{
    auto& t = Titulos();
    if (!t.Active() || t.IsEmpty())
        return;
    // Key and ceiling are kept before the detail form opens. The rows are closed and opened again
    // further down, which loses the position, and the modified row is then found by this key to
    // get its ceiling back.
    const qint64 modificado = InteiroDe(t, "ID_TRANSACAO_TITULO_PAGAR");
    const Decimal teto = ValorDe(t, "VALOR_LIQUIDO_OLD");
    detalhe_->Pn_Criterio->setFixedHeight(6);
    detalhe_->Pn_Criterio->setVisible(false);
    detalhe_->AlteraRegistro(t);
    // Notes the currency of each title and registers the pairs before the rows are read again, the
    // same order that RecalculaTitulos follows.
    std::vector<MoedaTitulo> moedas;
    for (t.First(); !t.Eof(); t.Next())
        moedas.emplace_back(InteiroDe(t, "SEQUENCIAL_TITULO_PAGAR"), InteiroDe(t, "CODIGO_INDICE"));
    RegistraMoedas(moedas);
    t.Close();
    t.Open();
    // The ceiling stays with the title that was modified, not the first row.
    if (t.Locate(QStringLiteral("ID_TRANSACAO_TITULO_PAGAR"), modificado)) {
        t.Edit();
        t.FieldByName(QStringLiteral("VALOR_LIQUIDO_OLD"))->SetAsDecimal(teto);
        t.Post();
        t.ApplyUpdates();
        t.CommitUpdates();
    }
    Reconta();
    // Changing a title can change its discounts, and in this country they carry the withholding,
    // so its total is read again.
    if (Pais5860())
        MostraTotalRetencao();
}

void TF_Pagamento_Titulo_Novo_Baixa::b_excluiClick()
{
    // FormShow disables this button when the operation is not a new payment. The test keeps that
    // rule for a call that does not come from a click on the button.
    if (!b_exclui->isEnabled())
        return;
    detalhe_->ExcluiRegistro(Titulos());
    Reconta();
    if (Pais5860())
        MostraTotalRetencao();
}

// --- Lookups ---

void TF_Pagamento_Titulo_Novo_Baixa::b_contaClick()
{
    dbNumeroConta->setFocus();
    auto& w = janela_;
    QString sql = QStringLiteral(R"SQL(SELECT /*PRG# 3740*/ c.numero_conta "Conta", c.nome "Nome", b.nome "Banco", a.nome "Agência",
       i.descricao "Moeda", c.sequencial_conta_corrente "Id"
  FROM korva_fin.conta_corrente c
  JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
  JOIN korva_fin.indice i ON i.codigo_indice = c.codigo_indice
 WHERE c.ativa = 'S'
   AND pkg_tipo_baixa.permissao_conta_corrente(CAST(:tipo_baixa AS numeric), c.sequencial_conta_corrente) = 1)SQL");
    QList<QPair<QString, QVariant>> p{qMakePair(QStringLiteral("tipo_baixa"), QVariant(w.Edit2->text().trimmed()))};
    auto& t = Titulos();
    // When the marked titles are in more than one currency and no foreign currency is configured,
    // only accounts in the national currency are offered.
    if (InteiroDe(t, "CIFRAS_SELECIONADAS") > 1 && InteiroDe(t, "MOEDA_ESTRANGEIRA1") == 0 &&
        InteiroDe(t, "MOEDA_ESTRANGEIRA2") == 0)
        sql += QStringLiteral("\n   AND c.codigo_indice = (SELECT k.moeda_nacional FROM korva.config_korva k LIMIT 1)");
    // The same condition and the same company value are used by dbNumeroContaExit. Keep the two in
    // step: an account offered here but refused there could be picked and never accepted. An
    // account of a branch of the company counts as well.
    if (korva::RetornaConfig(QStringLiteral("utiliza_empresa_local")).toInt() == 1 ||
        w.V_UtilizaEmpresaLocalConformeContaCorrente == 1) {
        sql += QStringLiteral("\n   AND (c.codigo_empresa = :codigo_empresa OR c.codigo_empresa IN "
                              "(SELECT f.codigo_empresa FROM korva_fis.filial f WHERE f.codigo_empresa_filial = :codigo_empresa))");
        p.append(qMakePair(QStringLiteral("codigo_empresa"), QVariant(EmpresaDaConta(w))));
    }
    // Inside a derived table the quoted captions become real column names, so a condition outside
    // can refer to them. SQL does not allow that for aliases of the same SELECT.
    sql = QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") x");
    const QVariant escolhido = F_PesquisaGlobal2->Open(sql, p, 6, 2, 1, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    v_sequencialConta = QVariant();
    const QString numero = korva::sql::Valor(QStringLiteral("SELECT numero_conta FROM korva_fin.conta_corrente "
                                                            "WHERE sequencial_conta_corrente = CAST(:c AS numeric)"),
                                             {{"c", escolhido.toString()}})
                               .toString();
    EditaCabecalho();
    Cabecalho().FieldByName(QStringLiteral("NUMERO_CONTA"))->SetAsString(numero);
    // The number alone may match several accounts, so the key picked in the search is kept to
    // single one out. Setting new_value to the same number matters as well: the exit handler drops
    // the key whenever the text differs from new_value, and would then search by number only.
    v_sequencialConta = escolhido;
    new_value = numero;
    dbNumeroContaExit(b_conta);
}

void TF_Pagamento_Titulo_Novo_Baixa::b_especieClick()
{
    dbEspMov->setFocus();
    const QVariant escolhido = F_PesquisaGlobal2->Open(
        QStringLiteral(R"SQL(SELECT * FROM (SELECT /*PRG# 3740*/ codigo_especie_movimento "Espécie", tipo "Tipo"
  FROM korva_fin.especie_movimento WHERE tipo = :tipo) x)SQL"),
        {{QStringLiteral("tipo"), ModoAdiantamento() ? QStringLiteral("M") : QStringLiteral("D")}}, 1, 1, 1, pgSingle);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    EditaCabecalho();
    // The choice goes into the header and then through the exit handler, so a picked species gets
    // the same checks and panel changes as a typed one.
    Cabecalho().FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->SetValue(escolhido);
    dbEspMovExit(b_especie);
}

void TF_Pagamento_Titulo_Novo_Baixa::b_historicoClick()
{
    dbHistBanc->setFocus();
    // In advance mode a history without a species must remain available, so the join is a LEFT
    // JOIN and coalesce counts the missing type as "M". Otherwise the inner join demands a species
    // of type "D". The final query also leaves out histories flagged with gera_credito_indefinido.
    const QString juncao = ModoAdiantamento()
                               ? QStringLiteral("LEFT JOIN korva_fin.especie_movimento em ON em.codigo_especie_movimento = "
                                                "hb.codigo_especie_movimento WHERE coalesce(em.tipo, 'M') = 'M'")
                               : QStringLiteral("JOIN korva_fin.especie_movimento em ON em.codigo_especie_movimento = "
                                                "hb.codigo_especie_movimento WHERE em.tipo = 'D'");
    const QVariant escolhido = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT * FROM (SELECT /*PRG# 3740*/ hb.descricao \"Descrição\", hb.codigo_historico_bancario "
                       "\"Código\" FROM korva_fin.historico_bancario hb ") +
            juncao + QStringLiteral(" AND coalesce(hb.gera_credito_indefinido, 0) = 0) x"),
        2, 1, 1, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    EditaCabecalho();
    Cabecalho().FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->SetAsString(escolhido.toString());
    dbHistBancExit(b_historico);
}

// --- Check boxes ---

void TF_Pagamento_Titulo_Novo_Baixa::CbDtVencimentoClick()
{
    // Unticking does more than hide the date: the header value is emptied so that no unseen due
    // date is saved, and in cheque mode the cheques are checked again because their date has gone.
    dbdVencimento->setVisible(CbDtVencimento->isChecked());
    if (!CbDtVencimento->isChecked()) {
        EditaCabecalho();
        Cabecalho().FieldByName(QStringLiteral("DATA_VENCIMENTO"))->Clear();
        if (ModoCheque() && ValidaCheques)
            ValidaCheques(*this);
    }
}

void TF_Pagamento_Titulo_Novo_Baixa::dbdVencimentoAlterado()
{
    if (ModoCheque() && ValidaCheques)
        ValidaCheques(*this);
}

void TF_Pagamento_Titulo_Novo_Baixa::CheckNumReciboClick()
{
    // Ticking only shows the field. Unticking also empties the number in the header, since a
    // hidden number would otherwise be saved with the payment.
    if (CheckNumRecibo->isChecked()) {
        dbNumeroRecibo->setVisible(true);
        return;
    }
    EditaCabecalho();
    Cabecalho().FieldByName(QStringLiteral("NUMERO_RECIBO"))->Clear();
    dbNumeroRecibo->setVisible(false);
}

void TF_Pagamento_Titulo_Novo_Baixa::AtualizaLiquidacaoFracionada()
{
    // The limit in the header follows three cases. With the option not offered or not ticked it is
    // 0. Ticked with nothing typed, it takes the company's limit: for a company limit of 500 the
    // header goes from 0 to 500. Ticked with 300 already typed, it stays 300.
    EditaCabecalho();
    auto& c = Cabecalho();
    const bool visivel = liquidacao_cheque_fracionada && c.Active() &&
                         c.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->AsString().toUpper() == QLatin1String("CHE");
    gbLiqChequeFracionada->setVisible(visivel);
    auto* limite = c.FieldByName(QStringLiteral("VALOR_LIMITE_COBRANCA"));
    if (visivel) {
        lbl_ValorLimite->setEnabled(cbLiqChequeFracionada->isChecked());
        dbValorLimiteLiqCheque->setEnabled(cbLiqChequeFracionada->isChecked());
        if (cbLiqChequeFracionada->isChecked()) {
            // A limit already typed stays.
            if (ValorDe(c, "VALOR_LIMITE_COBRANCA").IsZero())
                limite->SetAsDecimal(valor_limite_cobranca);
        } else {
            limite->SetAsDecimal(Decimal(0));
        }
    } else {
        // Changing the box from code does not call this method again, because the handler listens
        // to clicked, which Qt emits for the user's action and not for setChecked.
        cbLiqChequeFracionada->setChecked(false);
        limite->SetAsDecimal(Decimal(0));
    }
}

// --- Serial reader ---

void TF_Pagamento_Titulo_Novo_Baixa::ComDataPacket1Packet(const QString& Str)
{
    try {
        // The first three characters are the bank and the next four the branch. A packet starting
        // "0011234" gives bank 1, compared as a number, and branch "1234", compared as text.
        const QString banco = Str.mid(0, 3);
        const QString agencia = Str.mid(3, 4);
        bool numero = false;
        const int codigoBanco = banco.toInt(&numero);
        // Throwing sends an unreadable bank code to the general handler below, so every kind of
        // bad reading ends in the same message.
        if (!numero)
            throw platform::Exception(QStringLiteral("banco"));
        const QVariant conta = korva::sql::Valor(QStringLiteral(R"SQL(SELECT /*PRG# 3740*/ c.numero_conta
  FROM korva_fin.conta_corrente c JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
 WHERE a.codigo_banco = :codigo_banco AND a.codigo_agencia::text = :codigo_agencia
 ORDER BY c.sequencial_conta_corrente LIMIT 1)SQL"),
                                                 {{"codigo_banco", codigoBanco}, {"codigo_agencia", agencia}});
        if (conta.isNull() || !conta.isValid()) {
            MessageBox(QStringLiteral("Conta Corrente não encontrada."), QStringLiteral(".:: Advertência ::."), MB_ICONWARNING);
            return;
        }
        EditaCabecalho();
        Cabecalho().FieldByName(QStringLiteral("NUMERO_CONTA"))->SetAsString(conta.toString());
        // Runs the normal account check without a sender: an account not allowed for this kind is
        // passed over quietly, while an inactive one or one in a wrong currency is refused with a
        // message and ends in the EAbort handler.
        dbNumeroContaExit(nullptr);
    } catch (const platform::EAbort&) {
        // A refused account was already shown.
    } catch (...) {
        MessageDlg(QStringLiteral("Erro na leitura do cheque!"), mtError, {mbOK});
    }
}

void TF_Pagamento_Titulo_Novo_Baixa::ArmazenaPropriedades()
{
    const QString conta = Cabecalho().FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString();
    if (!conta.isEmpty())
        NumeroConta = conta.toDouble();
    const QString historico = Cabecalho().FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->AsString();
    if (!historico.isEmpty())
        Historico = historico.toDouble();
}

// --- Confirmation ---


namespace {

// Unlike InteiroDe this keeps "no key" apart from key 0. " 42 " gives 42, while null, blanks and
// text such as "12A" give no value.
std::optional<qint64> ChaveDe(const platform::db::DataSet& q, const char* campo)
{
    const auto* f = q.FindField(QLatin1String(campo));
    if (!f || f->IsNull() || f->AsString().trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 v = f->AsString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// Keeps a null amount distinct from zero, so the confirmation can tell "nothing entered" from
// "zero entered".
std::optional<Decimal> DecimalOpcional(const platform::db::DataSet& q, const char* campo)
{
    const auto* f = q.FindField(QLatin1String(campo));
    return !f || f->IsNull() ? std::nullopt : std::optional<Decimal>(f->AsDecimal());
}

// Keeps the time of day, which DataDe drops. A missing value becomes an invalid QDateTime, so test
// isValid before using it.
QDateTime MomentoDe(const platform::db::DataSet& q, const char* campo)
{
    const auto* f = q.FindField(QLatin1String(campo));
    return !f || f->IsNull() ? QDateTime() : f->AsDateTime();
}

}  // namespace

// Takes a snapshot of the screen and the datasets, so the confirmation works on plain values and
// needs no widget. Header values come from the dataset, not from the edits, which is why B_OKClick
// posts the header first. A new input for the confirmation has to be copied here.
DadosConfirmacaoBaixa TF_Pagamento_Titulo_Novo_Baixa::DadosDaConfirmacao()
{
    auto& w = janela_;
    auto& c = Cabecalho();
    DadosConfirmacaoBaixa d;
    d.tipoBaixa = Tipo();
    d.modoAdiantamento = ModoAdiantamento();
    d.modoCheque = ModoCheque();
    d.retencao = !pnlComprovanteRetencao->isHidden();
    d.painelCompensacao = !Pn_CompensacaoFinanceira->isHidden();
    d.label9 = Label9->text();
    d.lblLiquidoValor = lblLiquidoValor->text();
    d.chequePreDatado = CbDtVencimento->isChecked();
    d.numeroReciboMarcado = CheckNumRecibo->isChecked();
    d.textoNumeroRecibo = dbNumeroRecibo->text();

    CabecalhoConfirmacao& h = d.cabecalho;
    h.idTransacaoPagamento = InteiroDe(c, "ID_TRANSACAO_PAGAMENTO");
    h.codigoEmpresa = InteiroDe(c, "CODIGO_EMPRESA");
    h.codigoEmpresaLocal = InteiroDe(c, "CODIGO_EMPRESA_LOCAL");
    h.usuario = c.FieldByName(QStringLiteral("USUARIO"))->AsString();
    h.data = MomentoDe(c, "DATA");
    h.sequencialContaCorrente = ChaveDe(c, "SEQUENCIAL_CONTA_CORRENTE");
    h.numeroConta = c.FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString();
    h.dataBaixa = MomentoDe(c, "DATA_BAIXA");
    h.codigoHistoricoBancario = ChaveDe(c, "CODIGO_HISTORICO_BANCARIO");
    // The text goes along with the parsed key. When the key is empty, the text still shows whether
    // the field was blank or held something that is not a number.
    h.textoHistorico = dbHistBanc->text();
    h.codigoEspecieMovimento = c.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->AsString().trimmed();
    h.siglaEspecie = c.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->AsString().trimmed();
    h.documento = c.FieldByName(QStringLiteral("DOCUMENTO"))->AsString();
    h.nominal = c.FieldByName(QStringLiteral("NOMINAL"))->AsString();
    h.valorLimiteCobranca = DecimalOpcional(c, "VALOR_LIMITE_COBRANCA");
    if (const auto v = DataDe(c, "DATA_VENCIMENTO"))
        h.dataVencimento = *v;
    h.numeroRecibo = ChaveDe(c, "NUMERO_RECIBO");
    h.tcValor = DecimalOpcional(c, "TC_VALOR");

    auto& t = Titulos();
    const auto marca = t.GetBookmark();
    for (t.First(); !t.Eof(); t.Next()) {
        // Optional reads are used where a missing key, surcharge or discount means something
        // different from zero. Amounts such as gross, net and open value are read with ValorDe, so
        // a null there simply counts as zero.
        TituloConfirmacao r;
        r.idTransacaoTituloPagar = InteiroDe(t, "ID_TRANSACAO_TITULO_PAGAR");
        r.sequencialTituloPagar = InteiroDe(t, "SEQUENCIAL_TITULO_PAGAR");
        r.numeroTitulo = t.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString();
        r.codigoIndice = InteiroDe(t, "CODIGO_INDICE");
        r.codigoEmpresa = InteiroDe(t, "CODIGO_EMPRESA");
        r.codigoEmpresaLocal = InteiroDe(t, "CODIGO_EMPRESA_LOCAL");
        r.codigoTipoBaixa = ChaveDe(t, "CODIGO_TIPO_BAIXA");
        r.valorBruto = ValorDe(t, "VALOR_BRUTO");
        r.valorLiquido = ValorDe(t, "VALOR_LIQUIDO");
        r.acrescimo1 = DecimalOpcional(t, "ACRESCIMO1");
        r.acrescimo2 = DecimalOpcional(t, "ACRESCIMO2");
        r.desconto1 = DecimalOpcional(t, "DESCONTO1");
        r.desconto2 = DecimalOpcional(t, "DESCONTO2");
        r.contaAcrescimo1 = ChaveDe(t, "CONTA_ACRESCIMO1");
        r.contaAcrescimo2 = ChaveDe(t, "CONTA_ACRESCIMO2");
        r.contaDesconto1 = ChaveDe(t, "CONTA_DESCONTO1");
        r.contaDesconto2 = ChaveDe(t, "CONTA_DESCONTO2");
        r.descontos = ValorDe(t, "DESCONTOS");
        r.moedaPagamento = ChaveDe(t, "MOEDA_PAGAMENTO");
        r.valorCotacao = DecimalOpcional(t, "VALOR_COTACAO");
        r.valorAberto = ValorDe(t, "VALOR_ABERTO");
        r.valorBruto2 = ValorDe(t, "VALOR_BRUTO2");
        r.numeroRecibo = ChaveDe(t, "NUMERO_RECIBO");
        r.observacao = t.FieldByName(QStringLiteral("OBSERVACAO"))->AsString();
        d.titulos.push_back(std::move(r));
    }
    t.GotoBookmark(marca);

    // The receipt query is opened by FormShow only for a payment with withholding. In other cases
    // the optional comprovante stays empty, and the confirmation can tell that there is none.
    if (Q_ComprovanteRetencao.Active() && !Q_ComprovanteRetencao.IsEmpty()) {
        ComprovanteConfirmacao cr;
        auto& q = Q_ComprovanteRetencao;
        cr.idRelacionamentoRetencaoIva = InteiroDe(q, "ID_RELACIONAMENTO_RETENCAO_IVA");
        cr.numero = dbComprovanteRetencao->text();
        cr.novo = q.State() == DataSetState::Insert;
        cr.codigoEmpresa = w.EmpresaLocal();
        cr.codigoIndice = ChaveDe(q, "CODIGO_INDICE");
        d.comprovante = cr;
    }
    // Summed again from the rows, while d.label9 carries the total as shown on the screen, so the
    // confirmation receives both.
    d.totalLiquido = RetornaTotalLiquido();
    d.totalCompensar = d.painelCompensacao ? RetornaTotalCompensar() : Decimal(0);
    // The receivables the chooser put under key 7: the offset settles these.
    if (d.painelCompensacao)
        d.titulosReceberCompensacao = TitulosReceberEscolhidos();
    d.dataBase = w.DateEdit3->Date();
    d.indiceContaDefault = w.indice_conta_default;
    d.moedaEstrangeira1 = w.moeda_estrangeira1;
    // A currency without an index on the base date counts with factor 1, which leaves amounts
    // unchanged.
    d.valorIndiceConta = ValorIndice(w.indice_conta_default, d.dataBase).value_or(Decimal(1));
    d.imprimeChequeAvulso = w.imprime_cheque_avulso;
    d.codigoFornecedor = codigo_fornecedor;
    d.utilizaEmpresaLocalConformeContaCorrente = w.V_UtilizaEmpresaLocalConformeContaCorrente;
    d.empresaQEmpresa = w.Q_Empresa.Active() && !w.Q_Empresa.IsEmpty() ? InteiroDe(w.Q_Empresa, "CODIGO_EMPRESA") : 0;
    d.empresaQLocal = w.EmpresaLocal();
    // This flag goes in and comes back: the confirmation may change it, and B_OKClick stores it
    // again for the next press of OK.
    d.verificaExcecao = VerificaExcecao;
    return d;
}

// Wraps the dialog's own methods as functions, so ConfirmacaoBaixa can check, print and move the
// focus without knowing the dialog. The functions hold this, so they must not be kept longer than
// the dialog; here the confirmation object lives only inside the button handlers.
ServicosConfirmacaoBaixa TF_Pagamento_Titulo_Novo_Baixa::ServicosDaConfirmacao()
{
    // A refused check has shown its message; the confirmation only learns "no".
    auto semAbortar = [](const std::function<bool()>& verificacao) {
        // The check is copied into the inner lambda. The outer parameter is a reference to a
        // temporary that is gone by the time the confirmation calls the result.
        return [verificacao] {
            try {
                return verificacao();
            } catch (const platform::EAbort&) {
                return false;
            }
        };
    };
    ServicosConfirmacaoBaixa s;
    s.validaHistorico = semAbortar([this] { return ValidaHistorico(); });
    s.validaEspecie = semAbortar([this] { return ValidaEspecie(); });
    s.imprimeCheque = [this](qint64 movimento) { janela_.Impressao_Cheque(movimento); };
    s.atualizaMoeda = [this](qint64 titulo, qint64 moeda) { janela_.AtualizaMoeda(titulo, moeda); };
    // Services from call points are set only when the call point is filled. Otherwise the member
    // stays empty, which the confirmation can test, and no wrapper is left that would throw when
    // called.
    if (ConfereTotalCheques)
        s.confereTotalCheques = semAbortar([this] { return ConfereTotalCheques(*this); });
    if (TotalAdiantamentos)
        s.totalAdiantamentos = [this] { return TotalAdiantamentos(*this); };
    if (ChequesSelecionados)
        s.chequesSelecionados = [this] { return ChequesSelecionados(*this); };
    if (LiquidaChequesRecebidos)
        s.liquidaChequesRecebidos = [this](DadosConfirmacaoBaixa& dados) { LiquidaChequesRecebidos(*this, dados); };
    s.imprimeReciboBaixa = [this] { janela_.ImprimeReciboPagamento(); };
    s.imprimeComprovanteRetencao = [this] { ImprimeComprovanteRetencao(); };
    s.armazenaPropriedades = [this] { ArmazenaPropriedades(); };
    s.foco = [this](const QString& campo) {
        // Fields are found by object name, so renaming a control in the form also means changing
        // the name the confirmation sends. An unknown or disabled field is ignored.
        if (auto* w = findChild<QWidget*>(campo); w && w->isVisible() && w->isEnabled())
            w->setFocus();
    };
    return s;
}

void TF_Pagamento_Titulo_Novo_Baixa::B_OKClick()
{
    // Off while the payment posts: a second press would post it again.
    const BotoesOcupados ocupados(confirmando_, {B_OK, B_Cancela});
    // OK and Cancel share the confirmando_ flag, so neither can start while the other is at work.
    // The guard object lasts until the method ends, including an end by exception.
    if (ocupados.Recusado())
        return;
    if (Confirmacao) {
        Confirmacao(*this);
        return;
    }
    // The header's edits are the confirmation's to write: post them first.
    if (Cabecalho().State() == DataSetState::Edit || Cabecalho().State() == DataSetState::Insert)
        Cabecalho().Post();
    DadosConfirmacaoBaixa dados = DadosDaConfirmacao();
    ConfirmacaoBaixa confirmacao(ServicosDaConfirmacao());
    const ResultadoConfirmacao r = confirmacao.Confirma(dados);
    // Confirma receives dados by reference and fills in results. They are copied back to the
    // dialog's members whatever the outcome, so they are there for its callers and for a second
    // try.
    TotalCompensacao = dados.totalCompensacao;
    valor_retencao = dados.valorRetencao;
    CompensouTitulosReceber = dados.compensouTitulosReceber;
    VerificaExcecao = dados.verificaExcecao;
    // Only a closed outcome ends the dialog, with mrOk for success and mrCancel otherwise. In any
    // other case the header, posted above, has to go back into edit so that the fields accept
    // typing again.
    if (r.desfecho == DesfechoConfirmacao::Fechada)
        SetModalResult(r.sucesso ? mrOk : mrCancel);
    else
        EditaCabecalho();  // the dialog stays open on the header as the clerk left it
}

void TF_Pagamento_Titulo_Novo_Baixa::B_CancelaClick()
{
    const BotoesOcupados ocupados(confirmando_, {B_OK, B_Cancela});
    if (ocupados.Recusado())
        return;
    if (CancelamentoBaixa) {
        CancelamentoBaixa(*this);
        return;
    }
    // The cancellation works on a snapshot too, but the header is not posted first. The base class
    // comes last, after the confirmation object has handled the cancelling.
    ConfirmacaoBaixa(ServicosDaConfirmacao()).Cancela(DadosDaConfirmacao());
    TFilter::B_CancelaClick();
}

// --- Field exits ---

void TF_Pagamento_Titulo_Novo_Baixa::dbNumeroContaExit(QObject* Sender)
{
    auto& w = janela_;
    auto& c = Cabecalho();
    const QString numero = c.FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString();
    // An account left blank is not refused: the name and the bank labels are cleared, and the
    // method ends before the check that could enable OK.
    if (numero.isEmpty()) {
        EditaCabecalho();
        c.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE"))->Clear();
        for (QLabel* l : {Label16, Label17, Label22, Label11})
            l->clear();
        dbLbNomeConta->clear();
        new_value = dbNumeroConta->text();
        return;
    }
    // A number other than the one last handled means the clerk typed over the account picked in
    // the search, so the picked key no longer applies and the number alone is looked up.
    if (dbNumeroConta->text() != new_value)
        v_sequencialConta = QVariant();

    const bool porEmpresa = korva::RetornaConfig(QStringLiteral("utiliza_empresa_local")).toInt() == 1 ||
                            w.V_UtilizaEmpresaLocalConformeContaCorrente == 1;
    const bool escolhida = !v_sequencialConta.isNull() && v_sequencialConta.isValid();
    bool tipoNumerico = false;
    // The SQL casts the kind to numeric, which would fail on other text. A kind that is not a
    // number is therefore sent as -1.
    w.Edit2->text().trimmed().toLongLong(&tipoNumerico);
    // One text for every case; the flags switch the optional conditions.
    auto conta = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG# 3740*/ C.sequencial_conta_corrente, C.numero_conta, C.nome nome_conta,
       B.codigo_banco, B.nome nome_banco, A.codigo_agencia, A.nome nome_agencia, C.codigo_indice, C.ativa
  FROM korva_fin.conta_corrente C
  JOIN korva_fin.agencia A ON A.sequencial_agencia = C.sequencial_agencia
  JOIN korva_fin.banco B ON B.codigo_banco = A.codigo_banco
 WHERE C.numero_conta = :conta
   AND (:escolhida = 0 OR C.sequencial_conta_corrente = CAST(:sequencial AS numeric))
   AND (:por_empresa = 0 OR C.codigo_empresa = :codigo_empresa
        OR C.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f WHERE f.codigo_empresa_filial = :codigo_empresa))
   AND pkg_tipo_baixa.permissao_conta_corrente(CAST(:tipo_baixa AS numeric), C.sequencial_conta_corrente) = 1
 ORDER BY C.sequencial_conta_corrente)SQL"),
                                  {{"conta", numero},
                                   {"escolhida", escolhida ? 1 : 0},
                                   {"sequencial", escolhida ? v_sequencialConta.toString() : QStringLiteral("0")},
                                   {"por_empresa", porEmpresa ? 1 : 0},
                                   {"codigo_empresa", EmpresaDaConta(w)},
                                   {"tipo_baixa", tipoNumerico ? w.Edit2->text().trimmed() : QStringLiteral("-1")}});

    // Without a sender the miss stays quiet and the header is left as it is. When the clerk left
    // the field, the account key is emptied so that the old account cannot remain behind the new
    // number, and OK stays off until an account is accepted.
    if (conta->IsEmpty()) {
        if (!Sender) {
            new_value = dbNumeroConta->text();
            return;
        }
        EditaCabecalho();
        c.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->Clear();
        B_OK->setEnabled(false);
        RecusaCampo(QStringLiteral("Número de Conta Corrente Inválido !"), dbNumeroConta);
    }
    if (conta->FieldByName(QStringLiteral("ATIVA"))->AsString() == QLatin1String("N")) {
        B_OK->setEnabled(false);
        RecusaCampo(QStringLiteral("Esta conta não está ativa !"), dbNumeroConta);
    }
    // If several accounts share the number and none was picked, the query's order makes this the
    // one with the lowest key. Its currency is compared with that of the current title row.
    const qint64 a = InteiroDe(*conta, "CODIGO_INDICE");
    auto& t = Titulos();
    const qint64 indiceTitulo = InteiroDe(t, "CODIGO_INDICE");
    const MoedasConfiguradas moedas = MoedasDaLinha(t);
    if (!MoedaContaAceita(a, indiceTitulo, moedas)) {
        B_OK->setEnabled(false);
        RecusaCampo(kMoedaContaRecusada, dbNumeroConta);
    }
    EditaCabecalho();
    c.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->SetValue(conta->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->Value());
    c.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE"))->SetAsString(conta->FieldByName(QStringLiteral("NOME_CONTA"))->AsString());
    dbLbNomeConta->setText(conta->FieldByName(QStringLiteral("NOME_CONTA"))->AsString());
    Label16->setText(conta->FieldByName(QStringLiteral("CODIGO_BANCO"))->AsString());
    Label17->setText(conta->FieldByName(QStringLiteral("CODIGO_AGENCIA"))->AsString());
    Label22->setText(conta->FieldByName(QStringLiteral("NOME_BANCO"))->AsString());
    Label11->setText(conta->FieldByName(QStringLiteral("NOME_AGENCIA"))->AsString());

    // Defaults of species and history.
    if (c.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->AsString().isEmpty() &&
        c.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->AsString().isEmpty()) {
        // The cheque species is the default where a species carries that code.
        if (korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.especie_movimento "
                                              "WHERE codigo_especie_movimento = 'CHE'"))) {
            c.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->SetAsString(QStringLiteral("CHE"));
            dbEspMovExit(Sender);
        }
    } else if (!dbHistBanc->text().isEmpty()) {
        dbHistBancExit(Sender);
    }

    v_codigo_indice = double(a);
    // Compares the new currency with w.indice_conta_default, which still holds that of the
    // previous account. The member is updated only after this block; doing it earlier would hide
    // the change and leave the rows in the old currency.
    if (RecalculaAoTrocarConta(a, w.indice_conta_default, indiceTitulo, moedas)) {
        const DecisaoCambio decisao = DecideCambio(a, indiceTitulo, {w.moeda_nacional, moedas.estrangeira1,
                                                                     moedas.estrangeira2, moedas.contaMoedaInternacional});
        auto* tc = c.FieldByName(QStringLiteral("TC_VALOR"));
        // Rate 1 needs no field, so it is hidden. For a rate tied to the title the field is shown
        // and CambioDoTitulo decides value, label and whether it may be edited. With any other
        // decision the header rate stays as it is, yet the rows below are recomputed all the same.
        if (decisao == DecisaoCambio::Unitario) {
            tc->SetAsDecimal(Decimal(1));
            dbTcValor->setVisible(false);
            Label18->setVisible(false);
        } else if (decisao == DecisaoCambio::DoTitulo) {
            const auto& aberto = w.Q_Titulo_Aberto;
            // With no row in the open-titles list the closing rate is passed as absent instead of
            // zero, so CambioDoTitulo can tell the two cases apart.
            const std::optional<Decimal> fechamento =
                aberto.Active() && !aberto.IsEmpty() ? std::optional<Decimal>(ValorDe(aberto, "VALOR_FECHAMENTO_CAMBIO"))
                                                     : std::nullopt;
            const QDate dataBaixa = DataDe(c, "DATA_BAIXA").value_or(w.DateEdit3->Date());
            const CambioTitulo cambio = CambioDoTitulo(fechamento, DataDe(aberto, "DATA_FECHAMENTO_CAMBIO"),
                                                       ValorIndice(a, dataBaixa).value_or(Decimal(0)),
                                                       w.DateEdit3->text());
            tc->SetAsDecimal(cambio.taxa);
            dbTcValor->setEnabled(cambio.editavel);
            Label18->setText(cambio.rotulo);
            dbTcValor->setVisible(true);
            Label18->setVisible(true);
        }
        // Passing no typed rate lets each row take its own factor. The currency description is
        // reopened afterwards, since a changed parameter only takes effect on a new Open.
        RecalculaTitulos(a, std::nullopt);
        w.Q_DescIndice.Close();
        w.Q_DescIndice.ParamByName(QStringLiteral("codigo_indice"))->SetAsInteger(a);
        w.Q_DescIndice.Open();
        if (!w.Q_DescIndice.IsEmpty())
            DBText1->setText(w.Q_DescIndice.FieldByName(QStringLiteral("DESCRICAO"))->AsString());
    }
    w.indice_conta_default = int(a);
    // An accepted account lifts the block set by an earlier refusal, provided the kind and the
    // amount left to pay allow OK. new_value then records this text as the one already handled.
    B_OK->setEnabled(OkLiberado(Tipo(), lblLiquidoValor->text()));
    new_value = dbNumeroConta->text();
}

// Serves two callers. After an account change taxaDigitada is empty: each row is converted to
// moedaConta by its own factor and takes that paying currency. After a typed rate that rate is the
// factor, rows for which MoedaNaoConfigurada answers false are left alone, and the paying currency
// is not touched.
void TF_Pagamento_Titulo_Novo_Baixa::RecalculaTitulos(qint64 moedaConta, const std::optional<Decimal>& taxaDigitada)
{
    auto& w = janela_;
    auto& t = Titulos();
    const QDate base = w.DateEdit3->Date();
    const QDate dataBaixa = DataDe(Cabecalho(), "DATA_BAIXA").value_or(base);
    // Each charge has one flag for the first slot and one for the second, taken from the window.
    // Any value other than 1 counts as off.
    DistribuicaoEncargos f;
    f.multa1 = w.multa1 == 1, f.mora1 = w.mora1 == 1, f.outros1 = w.outros1 == 1;
    f.descontoAte1 = w.desconto_ate1 == 1, f.abatimento1 = w.abatimento1 == 1, f.descontoDiario1 = w.desconto_diario1 == 1;
    f.multa2 = w.multa2 == 1, f.mora2 = w.mora2 == 1, f.outros2 = w.outros2 == 1;
    f.descontoAte2 = w.desconto_ate2 == 1, f.abatimento2 = w.abatimento2 == 1, f.descontoDiario2 = w.desconto_diario2 == 1;

    // One factor per currency: the titles share the date and the account.
    std::map<qint64, Decimal> fatores;
    auto fator = [&](qint64 indice) {
        if (taxaDigitada)
            return *taxaDigitada;
        auto it = fatores.find(indice);
        if (it == fatores.end()) {
            // A pair of currencies without a conversion gets factor 1, and that answer is stored
            // too. Each currency is therefore looked up once, however many rows share it.
            const auto k = ConversaoMoedas(std::nullopt, indice, moedaConta, base);
            it = fatores.emplace(indice, k.value_or(Decimal(1))).first;
        }
        return it->second;
    };
    // Each title takes the charges of its own row of the open-titles list.
    std::map<qint64, EncargosTitulo> encargos;
    auto& lista = w.Q_Titulo_Aberto;
    if (lista.Active() && !lista.IsEmpty()) {
        // Charges are gathered by title key in one pass, and the bookmark returns the list to the
        // row the user had. A title missing from the list keeps the default charges and takes only
        // its open value and factor from the work row.
        const auto marca = lista.GetBookmark();
        for (lista.First(); !lista.Eof(); lista.Next()) {
            const TituloBaixa tb = LeTituloBaixa(lista);
            encargos[tb.chave] = tb.encargos;
        }
        lista.GotoBookmark(marca);
    }

    Decimal total;
    std::vector<MoedaTitulo> moedas;
    // The row checks of the window guard typed values and accounts; a
    // recomputation changes neither, so its 500 posts skip them.
    auto antesDeGravar = std::move(t.BeforePost);
    // Emptied explicitly because a moved-from std::function is valid but may hold anything. The
    // small struct below puts the handler back when the method ends, also when a post throws.
    t.BeforePost = nullptr;
    struct Restaura {
        platform::db::Query& q;
        decltype(antesDeGravar)& f;
        ~Restaura() { q.BeforePost = std::move(f); }
    } restaura{t, antesDeGravar};
    t.DisableControls();
    for (t.First(); !t.Eof(); t.Next()) {
        const qint64 chave = InteiroDe(t, "SEQUENCIAL_TITULO_PAGAR");
        const qint64 indice = InteiroDe(t, "CODIGO_INDICE");
        // Recorded before the skip below, so a row that keeps its values still has its currency
        // registered.
        moedas.emplace_back(chave, indice);
        if (taxaDigitada && !MoedaNaoConfigurada(indice, MoedasDaLinha(t)))
            continue;
        EncargosTitulo e;
        if (auto it = encargos.find(chave); it != encargos.end())
            e = it->second;
        // The calculation starts from F_VALOR_ABERTO, which is not written here. VALOR_ABERTO is
        // overwritten with the converted result, so starting from that one would convert an amount
        // already converted each time the account changes.
        e.valorAberto = ValorDe(t, "F_VALOR_ABERTO");
        // A closed exchange contract fixes the title's own factor.
        const Decimal contrato = ValorDe(t, "VALOR_FECHAMENTO_CAMBIO");
        // With a contract at 5.10 an account change uses 5.10 for this title, whatever the index
        // says; a typed rate of 5.30 replaces the contract. The factor follows the currency of the
        // open value, while VALOR_COTACAO below follows the currency of the title.
        e.taxaAberto = !taxaDigitada && contrato > Decimal(0) ? contrato : fator(InteiroDe(t, "INDICE_VLR_ABERTO"));
        // The account change holds the early discount against the write-off
        // date, the typed rate against the base date.
        const ValoresBaixa v = taxaDigitada ? CalculaValoresDialogo(e, f, base, base, base)
                                            : CalculaValoresDialogo(e, f, dataBaixa, dataBaixa, base);
        t.Edit();
        t.FieldByName(QStringLiteral("VALOR_BRUTO"))->SetAsDecimal(v.bruto);
        t.FieldByName(QStringLiteral("VALOR_BRUTO2"))->SetAsDecimal(v.bruto);
        t.FieldByName(QStringLiteral("VALOR_ABERTO"))->SetAsDecimal(v.bruto);
        t.FieldByName(QStringLiteral("ACRESCIMO1"))->SetAsDecimal(v.acrescimo1);
        t.FieldByName(QStringLiteral("ACRESCIMO2"))->SetAsDecimal(v.acrescimo2);
        t.FieldByName(QStringLiteral("DESCONTO1"))->SetAsDecimal(v.desconto1);
        t.FieldByName(QStringLiteral("DESCONTO2"))->SetAsDecimal(v.desconto2);
        t.FieldByName(QStringLiteral("VALOR_LIQUIDO"))->SetAsDecimal(v.Liquido());
        if (!taxaDigitada)
            t.FieldByName(QStringLiteral("MOEDA_PAGAMENTO"))->SetAsInteger(moedaConta);
        t.FieldByName(QStringLiteral("VALOR_COTACAO"))
            ->SetAsDecimal(!taxaDigitada && contrato > Decimal(0) ? contrato : fator(indice));
        t.Post();
        total += v.Liquido();
    }
    t.EnableControls();
    // Every row and its currency, or nothing: a failure leaves the rows as read.
    try {
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        t.ApplyUpdates();
        RegistraMoedas(moedas);
        transacao.Commit();
    } catch (...) {
        // Drops the pending row changes and rethrows, so the caller stops before the labels are
        // changed to totals that were not stored.
        t.CancelUpdates();
        throw;
    }
    // Only now are the pending changes marked as written, after the transaction has committed.
    // Done earlier, a failed commit would leave nothing to cancel.
    t.CommitUpdates();
    t.First();
    // Closing and opening reads the rows back from the database, so the grid shows what was
    // stored. The totals follow, Label9 first because AtualizaLiquido reads it.
    t.Close();
    t.Open();
    Label9->setText(FormataValor(total));
    AtualizaLiquido();
}

void TF_Pagamento_Titulo_Novo_Baixa::dbTcValorExit()
{
    // Passing the rate, even when it equals the old one, selects the typed-rate way through
    // RecalculaTitulos. The account and its currency stay the same.
    const Decimal taxa = ValorDe(Cabecalho(), "TC_VALOR");
    RecalculaTitulos(janela_.indice_conta_default, taxa);
}

// Returns true or does not return: a refusal shows its message and raises EAbort. A blank history
// passes, since a missing one is for the callers to judge. ServicosDaConfirmacao turns the abort
// into false.
bool TF_Pagamento_Titulo_Novo_Baixa::ValidaHistorico()
{
    const QString codigo = Cabecalho().FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->AsString().trimmed();
    if (codigo.isEmpty())
        return true;
    auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT HB.gera_credito_indefinido, EM.tipo
  FROM korva_fin.historico_bancario HB
  JOIN korva_fin.especie_movimento EM ON EM.codigo_especie_movimento = HB.codigo_especie_movimento
 WHERE HB.codigo_historico_bancario::text = :codigo)SQL"),
                              {{"codigo", codigo}});
    // The inner join gives no row for an unknown history and also for one without a species. Both
    // reach the rule as "no type", which is different from a type that is empty text.
    const std::optional<QString> tipo =
        q->IsEmpty() ? std::nullopt : std::optional<QString>(q->FieldByName(QStringLiteral("TIPO"))->AsString());
    if (auto recusa = RecusaHistorico(tipo, q->IsEmpty() ? 0 : int(InteiroDe(*q, "GERA_CREDITO_INDEFINIDO"))))
        RecusaCampo(*recusa, dbHistBanc);
    return true;
}

// Works like ValidaHistorico, but the rule also depends on the mode, because an advance accepts
// other species than a normal payment. The mode is read from the panel, so this must not run
// before FormShow has set it.
bool TF_Pagamento_Titulo_Novo_Baixa::ValidaEspecie()
{
    const QString codigo = Cabecalho().FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->AsString().trimmed();
    if (codigo.isEmpty())
        return true;
    const QVariant tipo = korva::sql::Valor(
        QStringLiteral("SELECT tipo FROM korva_fin.especie_movimento WHERE codigo_especie_movimento = :codigo"),
        {{"codigo", codigo}});
    const std::optional<QString> t = tipo.isNull() || !tipo.isValid() ? std::nullopt : std::optional<QString>(tipo.toString());
    if (auto recusa = RecusaEspecie(t, ModoAdiantamento()))
        RecusaCampo(*recusa, dbEspMov);
    return true;
}

void TF_Pagamento_Titulo_Novo_Baixa::dbHistBancExit(QObject* Sender)
{
    auto& c = Cabecalho();
    // Text and header field must both be blank, as one may be filled before the other. Leaving the
    // field gives a message and returns the focus but raises nothing, so the description is still
    // cleared and the caller goes on.
    if (dbHistBanc->text().trimmed().isEmpty() &&
        c.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->AsString().trimmed().isEmpty()) {
        if (Sender)
            MessageDlg(QStringLiteral("Histórico Inexistente !"), mtError, {mbOK});
        if (Sender && dbHistBanc->isVisible() && dbHistBanc->isEnabled())
            dbHistBanc->setFocus();
        EditaCabecalho();
        c.FieldByName(QStringLiteral("DESCRICAO_HISTORICO"))->Clear();
        dbLbDescHistBanc->clear();
        return;
    }
    // A refused history raises EAbort here, before the description, the species or the locks below
    // are changed.
    ValidaHistorico();
    // Each variant ends where the history condition can be appended directly, one after AND and
    // the other after WHERE. Keep those endings when changing a join, or the combined SQL breaks.
    const QString juncao = ModoAdiantamento()
                               ? QStringLiteral("LEFT JOIN korva_fin.especie_movimento em ON em.codigo_especie_movimento = "
                                                "hb.codigo_especie_movimento WHERE coalesce(em.tipo, 'M') = 'M' AND ")
                               : QStringLiteral("JOIN korva_fin.especie_movimento em ON em.codigo_especie_movimento = "
                                                "hb.codigo_especie_movimento WHERE ");
    auto q = korva::sql::Abre(QStringLiteral("SELECT /*PRG# 3740*/ hb.descricao, hb.codigo_especie_movimento, "
                                             "coalesce(hb.permite_alterar_especie, 0) permite_alterar_especie, "
                                             "hb.gera_credito_indefinido, em.tipo FROM korva_fin.historico_bancario hb ") +
                                  juncao + QStringLiteral("hb.codigo_historico_bancario::text = :codigo_historico"),
                              {{"codigo_historico", c.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->AsString().trimmed()}});
    EditaCabecalho();
    // No row (in advance mode a history of a debit species): no description,
    // no species, and the species locked, as an empty row gives.
    const bool achou = !q->IsEmpty();
    const QString descricao = achou ? q->FieldByName(QStringLiteral("DESCRICAO"))->AsString() : QString();
    if (achou)
        c.FieldByName(QStringLiteral("DESCRICAO_HISTORICO"))->SetAsString(descricao);
    else
        c.FieldByName(QStringLiteral("DESCRICAO_HISTORICO"))->Clear();
    dbLbDescHistBanc->setText(descricao);
    // A history brings its own species and replaces one typed before. It has to be in the header
    // before dbEspMovExit runs, because that handler reads the species from there.
    if (achou)
        c.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->SetValue(q->FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->Value());
    else
        c.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->Clear();
    dbEspMovExit(Sender);
    const bool especieLivre = achou && InteiroDe(*q, "PERMITE_ALTERAR_ESPECIE") != 0;
    SomenteLeitura(dbEspMov, !especieLivre);
    b_especie->setEnabled(especieLivre);
}

void TF_Pagamento_Titulo_Novo_Baixa::dbEspMovExit(QObject* /*Sender*/)
{
    ValidaEspecie();
    auto& c = Cabecalho();
    const QString especie = c.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->AsString().trimmed();
    auto q = korva::sql::Abre(QStringLiteral("SELECT /*PRG# 3740*/ coalesce(solicita_vencimento, 0) solicita_vencimento, tipo "
                                             "FROM korva_fin.especie_movimento WHERE codigo_especie_movimento = :codigo "
                                             "AND tipo = :tipo"),
                              {{"codigo", especie}, {"tipo", ModoAdiantamento() ? QStringLiteral("M") : QStringLiteral("D")}});
    // A species that is unknown, of the wrong type for the mode or without a due date clears
    // everything about the date: box, panel and header value. Otherwise the panel is only shown,
    // and ticking the box is left to the clerk.
    if (q->IsEmpty() || InteiroDe(*q, "SOLICITA_VENCIMENTO") != 1) {
        CbDtVencimento->setChecked(false);
        PanelChequePre->setVisible(false);
        EditaCabecalho();
        c.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->Clear();
    } else {
        PanelChequePre->setVisible(true);
    }
    if (!ModoAdiantamento()) {
        // Called directly to bring the date field in line with the box, which may just have been
        // unticked from code; setChecked alone does not run the click handler.
        CbDtVencimentoClick();
        AtualizaLiquidacaoFracionada();
    }
    // While the species stays "CHE" the early return leaves grpCheques as it is, so cheques
    // already entered remain. Any other case hides that group, and with it ends cheque mode.
    if (Tipo() != QLatin1String("A") && liquida_varios_cheques == 1 && especie == QLatin1String("CHE")) {
        pnlQtdeValorCheque->setVisible(true);
        EdtValor->setText(Label9->text());
        lblQtdCheques->setText(QStringLiteral("1"));
        return;
    }
    pnlQtdeValorCheque->setVisible(false);
    grpCheques->setVisible(false);
}

void TF_Pagamento_Titulo_Novo_Baixa::dbDocumentoExit()
{
    if (!dbDocumento->text().isEmpty())
        return;
    EditaCabecalho();
    // The dash is written before the refusal, so the header holds a usable document even though
    // the clerk is sent back to the field.
    Cabecalho().FieldByName(QStringLiteral("DOCUMENTO"))->SetAsString(QStringLiteral("-"));
    RecusaCampo(QStringLiteral("Documento não pode ficar em branco!"), dbDocumento);
}

void TF_Pagamento_Titulo_Novo_Baixa::AjustaTelaAdiantamento()
{
    if (Tipo() != QLatin1String("A"))
        return;
    for (QWidget* c : {static_cast<QWidget*>(dbDocumento), static_cast<QWidget*>(dbdDataBaixa),
                       static_cast<QWidget*>(dbNominal), static_cast<QWidget*>(PanelChequePre),
                       static_cast<QWidget*>(PanelRecibo), static_cast<QWidget*>(pnlQtdeValorCheque)})
        c->setVisible(false);
    gbAdiantamentos->setFixedSize(892, 140);
    // Both handlers run again because the dialog is now in advance mode and other species and
    // histories apply. With no sender a blank history gives no message while the dialog opens.
    dbHistBancExit(nullptr);
    dbEspMovExit(nullptr);
}

// --- Withholding receipts ---

void TF_Pagamento_Titulo_Novo_Baixa::ImprimeComprovanteRetencao()
{
    auto& impressao = korva::impressao::ImpressaoComprovanteRetencaoRegistrada();
    impressao.SetCustomForm(QStringLiteral("Custom"), 18, 18);
    const qint64 comprovante = InteiroDe(Q_ComprovanteRetencao, "ID_RELACIONAMENTO_RETENCAO_IVA");
    for (const ComprovanteImpressao& c : ComprovantesParaImprimir(comprovante)) {
        // A receipt without a layout stops the run. Those earlier in the list are already printed
        // and marked; this one and the following ones are not.
        if (c.layout <= 0) {
            MessageDlg(kLayoutRetencaoAusente, mtError, {mbOK});
            platform::Abort();
        }
        impressao.Imprime(c.layout, c.id);
        // Marked only after printing, so a receipt whose printing raised an error is not recorded
        // as printed.
        MarcaComprovanteImpresso(c.id);
    }
}
