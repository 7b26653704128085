/*
 * Adds three helpers to the write-off dialog: advances deducted from the payment, receivable
 * titles offset against it, and supplier credits. LigaAdiantamentosCreditosCompensacao creates
 * them as children of the dialog and fills the dialog's callbacks, through which the dialog asks
 * whether advances or credits exist, shows them and obtains totals. Advances and offsets are kept
 * in the database between steps, the former as temporary rows and the latter as key list 7, and
 * the grids are reopened after each change to read them back. All three take the titles or the
 * transaction from the payment window's queries.
 */
#include "src/payments/AdiantamentosDaBaixa.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/payments/RegrasAdiantamentosBaixa.h"
#include "src/payments/RegrasBaixaDialogo.h"
#include "src/payments/SQLAdiantamentosBaixa.h"
#include "src/payments/U_IdentificacaoCreditoPagar.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Adiantamento.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Credito.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao.h"

#include <QLabel>
#include <QToolButton>

#include <vector>

using platform::Decimal;
using namespace platform::ui;
namespace adiantamentos = korva::pagamento::adiantamentos;

namespace {

// A column missing from the result and a null value both count as zero, so callers can add and
// compare without testing first.
Decimal DecimalDe(const platform::db::DataSet& q, const char* campo)
{
    const auto* f = q.FindField(QLatin1String(campo));
    return !f || f->IsNull() ? Decimal(0) : f->AsDecimal();
}

// Gives an empty QVariant when the transaction query is closed or has no such column; the callers
// pass it on as it is.
QVariant IdDaTransacao(TF_Pagamento_Titulo_Novo& janela)
{
    const auto* f = janela.Q_TransacaoPag.Active() ? janela.Q_TransacaoPag.FindField(QStringLiteral("ID_TRANSACAO_PAGAMENTO"))
                                                   : nullptr;
    return f ? f->Value() : QVariant();
}

// Finds a control of the dialog by object name and type. Raising here makes a control renamed in
// the layout fail while the dialog is being wired, rather than as a null pointer at a later click.
// The control still belongs to the dialog.
template <class T>
T* Controle(QObject& dono, const char* nome)
{
    T* c = dono.findChild<T*>(QLatin1String(nome));
    if (!c)
        throw platform::Exception(QStringLiteral("Controle ausente no diálogo de baixa: ") + QLatin1String(nome));
    return c;
}

// Appends a column after those already there, so the order of the calls is the order on screen.
void Coluna(DBGrid& grade, const char* campo, const char* titulo, bool somenteLeitura)
{
    GridColumn* coluna = grade.Columns().Add();
    coluna->SetFieldName(QLatin1String(campo));
    coluna->Title().SetCaption(QString::fromUtf8(titulo));
    coluna->SetReadOnly(somenteLeitura);
}

}  // namespace

// --- Advances ---

AdiantamentosDaBaixa::AdiantamentosDaBaixa(TF_Pagamento_Titulo_Novo_Baixa& dialogo, TF_Pagamento_Titulo_Novo& janela)
    : QObject(&dialogo),
      Q_Adiantamentos(&korva::BancoCompartilhado()),
      dialogo_(dialogo),
      janela_(janela),
      adiantamento_(CreateForm<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento>(nullptr))
{
    cxGridAdiantamentos = Controle<DBGrid>(dialogo, "cxGridAdiantamentos");
    b_add_receber = Controle<QToolButton>(dialogo, "b_add_receber");
    b_exclui_receber = Controle<QToolButton>(dialogo, "b_exclui_receber");

    Q_Adiantamentos.SQL().SetText(adiantamentos::SQLAdiantamentosDaBaixa());
    // Posting only changes the cached row; the database is written when DepoisDeGravar applies the
    // updates. The statement below finds the row by its old key and changes nothing but the value.
    Q_Adiantamentos.SetCachedUpdates(true);
    UDP_Adiantamentos.ModifySQL.SetText(QStringLiteral(
        "UPDATE korva_fin.temp_pag_adiantamentos SET valor = :VALOR WHERE id_temp_pag_adiantamentos = :OLD_ID_TEMP_PAG_ADIANTAMENTOS"));
    Q_Adiantamentos.UpdateObject = &UDP_Adiantamentos;
    Q_Adiantamentos.AfterOpen = [](platform::db::DataSet& q) {
        q.FieldByName(QStringLiteral("VALOR"))->DisplayFormat = QStringLiteral(",0.00");
        // Leaves VALOR as the one editable field, whatever the letter case of the name the
        // database returns. It is repeated on each opening along with the format.
        for (int i = 0; i < q.FieldCount(); ++i)
            q.Fields(i)->ReadOnly = q.Fields(i)->FieldName().compare(QLatin1String("VALOR"), Qt::CaseInsensitive) != 0;
    };
    // The two halves of saving an edited value: the first checks and normalises it before it is
    // posted, the second sends it to the database.
    Q_Adiantamentos.BeforePost = [this](platform::db::DataSet&) { AntesDeGravar(); };
    Q_Adiantamentos.AfterPost = [this](platform::db::DataSet&) { DepoisDeGravar(); };

    cxGridAdiantamentos->SetDataSource(&DS_Adiantamentos);
    cxGridAdiantamentos->SetOptions(DBGrid::Editing | DBGrid::AlwaysShowSelection);
    Coluna(*cxGridAdiantamentos, "NUMERO_TITULO", "Título", true);
    Coluna(*cxGridAdiantamentos, "RAZAO_SOCIAL", "Razão Social", true);
    Coluna(*cxGridAdiantamentos, "VALOR", "Valor", false);
    cxGridAdiantamentos->Footer().SetAggregate(QStringLiteral("VALOR"), GridFooter::Aggregate::Sum, QStringLiteral(",0.00"));
    // An edited value goes to the database as soon as the cell is left.
    DS_Adiantamentos.OnDataChange = [this](platform::db::DataSource&, platform::db::Field* campo) {
        // A null field means the row changed rather than a value. The gravando_ test matters
        // because AntesDeGravar itself sets VALOR while the row is still being edited; without it
        // that assignment would call Post again from inside Post.
        if (campo && !gravando_ && Q_Adiantamentos.State() == platform::db::DataSetState::Edit)
            Q_Adiantamentos.Post();
    };
    On(b_add_receber, &QToolButton::clicked, [this] { b_add_receberClick(); });
    On(b_exclui_receber, &QToolButton::clicked, [this] { b_exclui_receberClick(); });

    // Advances an earlier write-off of this session left never reach this one.
    adiantamentos::ExcluiAdiantamento(0);
    // Opened last, after the removal and with the handlers in place, so the first read already has
    // its format and its read-only fields.
    ReabreAdiantamentos();
}

AdiantamentosDaBaixa::~AdiantamentosDaBaixa() = default;

void AdiantamentosDaBaixa::ReabreAdiantamentos()
{
    Q_Adiantamentos.Close();
    Q_Adiantamentos.Open();
}

// Reads the total from a column of the current row instead of adding up the rows. It is as fresh
// as the last opening, which is why both callers run ReabreAdiantamentos first.
Decimal AdiantamentosDaBaixa::TotalAdiantamentos()
{
    if (!Q_Adiantamentos.Active() || Q_Adiantamentos.IsEmpty())
        return Decimal(0);
    return DecimalDe(Q_Adiantamentos, "TOTAL_ADIANTAMENTO");
}

void AdiantamentosDaBaixa::b_add_receberClick()
{
    // Reopened before the subtraction so that the remainder takes into account the advances
    // already entered.
    ReabreAdiantamentos();
    const Decimal restante = adiantamentos::RestanteDosTitulos(dialogo_.RetornaTotalLiquido(), TotalAdiantamentos());
    // Advances can be added only while the dialog is in type "A"; in the others the click ends
    // here without a message.
    if (dialogo_.Tipo() != QLatin1String("A"))
        return;
    auto& titulos = janela_.Q_Pagamento_Titulo;
    if (!titulos.Active() || titulos.IsEmpty())
        return;
    auto& escolha = *adiantamento_;
    escolha.AbreTitulosAdiantamento(titulos.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value(),
                                    titulos.FieldByName(QStringLiteral("CGC_FORNECEDOR"))->Value());
    // The same window also serves as the reminder, where this flag is false, so it is set before
    // each showing and not once at creation.
    escolha.CompensacaoDeAdiantamentos = true;
    if (escolha.ShowModal() != mrOk)
        return;
    // The chosen advance is the row on which the window was left, so its query has to stay open
    // after the window closes.
    auto& adiantamento = escolha.Q_TitulosAdiantamento;
    const Decimal aberto = DecimalDe(adiantamento, "VALOR_ABERTO");
    const Decimal valor = adiantamentos::ValorDoAdiantamento(aberto, restante);
    // Raised before use, and only after the user confirmed: with the counter at 2 the new row gets
    // id 3, while a cancelled choice uses up no number.
    ++dialogo_.idPagamentoAdiantamento;
    // The first key is the title being paid, taken from the current row of the payment window; the
    // second is the advance. Both columns have the same name in their queries, so swapping them
    // would go unnoticed by the compiler.
    adiantamentos::InsereAdiantamento(dialogo_.idPagamentoAdiantamento, valor,
                                      titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->Value(),
                                      adiantamento.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->Value(), aberto);
    ReabreAdiantamentos();
}

void AdiantamentosDaBaixa::b_exclui_receberClick()
{
    // A closed query is treated like an empty one, so the field below is read only when there is a
    // current row.
    if (!Q_Adiantamentos.Active() || Q_Adiantamentos.IsEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO! Não existem adiantamentos lançados!"), mtError, {mbOK});
        return;
    }
    const int id = Q_Adiantamentos.FieldByName(QStringLiteral("ID_TEMP_PAG_ADIANTAMENTOS"))->AsInteger();
    // Id 0 would remove every row: only one row goes here.
    if (id != 0)
        adiantamentos::ExcluiAdiantamento(id);
    ReabreAdiantamentos();
}

// Runs before each post of an edited row. An empty value counts as zero. When the value is refused
// the user is told and the old one is put back, but the post is not cancelled: it goes on with the
// old value.
void AdiantamentosDaBaixa::AntesDeGravar()
{
    gravando_ = true;
    // Lowers the flag on every way out, the early return and exceptions included. If it stayed
    // raised, later edits would no longer be posted on leaving the cell.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{gravando_};
    auto* valor = Q_Adiantamentos.FieldByName(QStringLiteral("VALOR"));
    const Decimal novo = adiantamentos::EmCentavos(valor->IsNull() ? Decimal(0) : valor->AsDecimal());
    const Decimal aberto = DecimalDe(Q_Adiantamentos, "VALOR_ABERTO_ADIANTAMENTO");
    if (const auto recusa = adiantamentos::RecusaValorAdiantamento(novo, aberto)) {
        MessageDlg(*recusa, mtWarning, {mbOK});
        valor->SetValue(valor->OldValue());
        return;
    }
    valor->SetAsDecimal(novo);
}

// Writes the posted row in its own transaction. CommitUpdates comes last because it marks the
// cached changes as done; an exception in the write or the commit leaves them pending.
void AdiantamentosDaBaixa::DepoisDeGravar()
{
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    Q_Adiantamentos.ApplyUpdates();
    transacao.Commit();
    Q_Adiantamentos.CommitUpdates();
}

// Reads the reminder again for the current transaction on each call and leaves its query open for
// MostraAdiantamentos to use.
bool AdiantamentosDaBaixa::ExistemAdiantamentos()
{
    adiantamento_->CompensacaoDeAdiantamentos = false;
    return adiantamento_->AbreLembrete(IdDaTransacao(janela_));
}

void AdiantamentosDaBaixa::MostraAdiantamentos()
{
    adiantamento_->CompensacaoDeAdiantamentos = false;
    // Reuses what ExistemAdiantamentos has already read; the query runs here only when that check
    // did not come first.
    if (!adiantamento_->Q_Titulo.Active())
        adiantamento_->AbreLembrete(IdDaTransacao(janela_));
    adiantamento_->ShowModal();
}

// --- Offsets ---

CompensacaoDaBaixa::CompensacaoDaBaixa(TF_Pagamento_Titulo_Novo_Baixa& dialogo, TF_Pagamento_Titulo_Novo& janela)
    : QObject(&dialogo), Q_Titulo_Compensacao(&korva::BancoCompartilhado()), dialogo_(dialogo), janela_(janela)
{
    grd_TitulosCompensados = Controle<DBGrid>(dialogo, "grd_TitulosCompensados");
    btn_AdicionaCompensacao = Controle<QToolButton>(dialogo, "btn_AdicionaCompensacao");
    btn_ExcluiCompensacao = Controle<QToolButton>(dialogo, "btn_ExcluiCompensacao");
    Q_Titulo_Compensacao.SQL().SetText(adiantamentos::SQLTitulosCompensados());
    Q_Titulo_Compensacao.AfterOpen = [this](platform::db::DataSet& q) {
        for (const char* campo : {"VALOR_ABERTO", "TOTAL_COMPENSAR"})
            q.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral("###,###,##0.00");
        // Each reopening of the offsets recomputes the dialog's net amount. LiberaOk reads that
        // amount from its label, so it has to be called after ReabreCompensados, never before.
        dialogo_.AtualizaLiquido();
    };
    grd_TitulosCompensados->SetDataSource(&DS_Titulo_Compensacao);
    grd_TitulosCompensados->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    grd_TitulosCompensados->SetReadOnly(true);
    Coluna(*grd_TitulosCompensados, "CODIGO_ESPECIE", "Espécie", true);
    Coluna(*grd_TitulosCompensados, "SEQUENCIAL_TITULO_RECEBER", "Chave", true);
    Coluna(*grd_TitulosCompensados, "NUMERO_TITULO", "Título", true);
    Coluna(*grd_TitulosCompensados, "FAVORECIDO", "Cliente", true);
    Coluna(*grd_TitulosCompensados, "VALOR_ABERTO", "Valor Aberto", true);
    grd_TitulosCompensados->Footer().SetAggregate(QStringLiteral("VALOR_ABERTO"), GridFooter::Aggregate::Sum,
                                                  QStringLiteral(",0.00"));
    On(btn_AdicionaCompensacao, &QToolButton::clicked, [this] { btn_AdicionaCompensacaoClick(); });
    On(btn_ExcluiCompensacao, &QToolButton::clicked, [this] { btn_ExcluiCompensacaoClick(); });
}

CompensacaoDaBaixa::~CompensacaoDaBaixa() = default;

void CompensacaoDaBaixa::ReabreCompensados()
{
    Q_Titulo_Compensacao.Close();
    Q_Titulo_Compensacao.Open();
}

// Touches the OK button only in type "CD" and leaves it as it is in the others. The decision rests
// on the text of the net amount's label, so that must be up to date.
void CompensacaoDaBaixa::LiberaOk()
{
    if (dialogo_.Tipo() == QLatin1String("CD"))
        dialogo_.B_OK->setEnabled(korva::pagamento::OkLiberado(dialogo_.Tipo(), dialogo_.lblLiquidoValor->text()));
}

// Lets the user pick receivable titles to offset against the given total. True means the window
// inserted at least one choice; no titles to pay, nothing to offset and a window closed without
// inserting all give false.
bool CompensacaoDaBaixa::EscolheTitulos(const Decimal& totalTitulos)
{
    auto& t = janela_.Q_Pagamento_Titulo;
    if (!t.Active() || t.IsEmpty())
        return false;
    // Every title shares the first one's supplier, company and currency
    // (checked before): the first title names them.
    const auto marca = t.GetBookmark();
    t.First();
    const QVariant fornecedor = t.FieldByName(QStringLiteral("CODIGO"))->Value();
    const QVariant empresa = t.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    const QVariant moeda = t.FieldByName(QStringLiteral("CODIGO_INDICE"))->Value();
    // Puts the payment list back on the row where the user had it.
    t.GotoBookmark(marca);

    std::unique_ptr<TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao> escolha(
        CreateForm<TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao>(nullptr));
    escolha->SetCaption(QStringLiteral("Adicionar Títulos a Receber"));
    escolha->vValorTotalTituloSelecionados = totalTitulos;
    escolha->Abre(fornecedor, empresa, moeda);
    bool inseriu = false;
    // The window is shown only if its query found something; otherwise a message takes its place.
    if (!escolha->Q_Titulo_Compensacao.IsEmpty()) {
        escolha->ShowModal();
        inseriu = escolha->InseriuCompensacao;
    } else {
        MessageDlg(QStringLiteral("Não há títulos a receber desse fornecedor para realizar a compensação financeira!"),
                   mtInformation, {mbOK});
    }
    escolha.reset();
    // Runs whether or not anything was inserted, which also refreshes the net amount through
    // AfterOpen.
    ReabreCompensados();
    return inseriu;
}

// Checks that the titles being paid belong together, adds up their open values and offers the
// offsets. Two titles of the same supplier, company and currency with 100.00 and 50.00 open pass
// 150.00 to EscolheTitulos; if the second had another supplier, the loop would stop there and
// nothing would be offered.
void CompensacaoDaBaixa::btn_AdicionaCompensacaoClick()
{
    auto& t = janela_.Q_Pagamento_Titulo;
    if (!t.Active() || t.IsEmpty())
        return;
    Decimal soma;
    // Keeps the grid still while the loop walks the rows.
    t.DisableControls();
    t.First();
    const QString fornecedor = t.FieldByName(QStringLiteral("CODIGO"))->AsString();
    const QString empresa = t.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsString();
    const QString moeda = t.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsString();
    const char* recusa = nullptr;
    // The first row is compared with itself and so passes, which brings its value into the sum
    // like the others. The tests run in order, so a title that differs in both supplier and
    // currency is refused for the supplier.
    for (; !t.Eof() && !recusa; t.Next()) {
        if (t.FieldByName(QStringLiteral("CODIGO"))->AsString() != fornecedor)
            recusa = "Operação não permitida! Os Títulos selecionados não são do mesmo Fornecedor!";
        else if (t.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsString() != empresa)
            recusa = "Operação não permitida! Os Títulos selecionados não são da mesma Empresa!";
        else if (t.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsString() != moeda)
            recusa = "Operação não permitida! Os Títulos selecionados não são da mesma Moeda!";
        else
            soma += DecimalDe(t, "VALOR_ABERTO");  // the work row's, in the paying currency
    }
    // The list ends up on its first title, not on the row the user had selected. Controls are
    // enabled again before the message and the Abort below, which leaves the method by an
    // exception.
    t.First();
    t.EnableControls();
    if (recusa) {
        MessageDlg(QString::fromUtf8(recusa), mtWarning, {mbOK});
        platform::Abort();
    }
    EscolheTitulos(soma);
    // The result of the choice is not needed here, since offsets chosen earlier also count towards
    // the net amount.
    LiberaOk();
}

// Takes one title out by rebuilding key list 7 without it. With 11, 12 and 13 listed and 12
// selected, the list is emptied and filled again with 11 and 13.
void CompensacaoDaBaixa::btn_ExcluiCompensacaoClick()
{
    if (!Q_Titulo_Compensacao.Active() || Q_Titulo_Compensacao.IsEmpty())
        return;
    // Read before the loop below moves the cursor off the selected row.
    const QString escolhido = Q_Titulo_Compensacao.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsString();
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    // The keys to keep are copied out before the list is emptied, so refilling it does not depend
    // on the query.
    std::vector<QVariant> outros;
    for (Q_Titulo_Compensacao.First(); !Q_Titulo_Compensacao.Eof(); Q_Titulo_Compensacao.Next())
        if (Q_Titulo_Compensacao.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsString() != escolhido)
            outros.push_back(Q_Titulo_Compensacao.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->Value());
    korva::LimpaClausulaIn(7);
    for (const QVariant& chave : outros)
        korva::InsereClausulaIn(7, chave);
    ReabreCompensados();
    LiberaOk();
}

// --- Credits ---

CreditosDaBaixa::CreditosDaBaixa(TF_Pagamento_Titulo_Novo_Baixa& dialogo, TF_Pagamento_Titulo_Novo& janela)
    : QObject(&dialogo), janela_(janela), credito_(CreateForm<TF_Pagamento_Titulo_Novo_Baixa_Credito>(nullptr))
{
    // The supplier credit list, made for one consultation and released after it.
    credito_->MostraCreditoSomenteLeitura = [this](qint64 fornecedor, const QDate& data, qint64 idCredito) {
        const std::unique_ptr<TF_IdentificacaoCreditoPagar> lista(CreateForm<TF_IdentificacaoCreditoPagar>(credito_.get()));
        // The credit goes first here, while the callback receives the supplier first. Both are
        // qint64, so a wrong order would still compile.
        lista->ConsultaCredito(idCredito, fornecedor, data);
    };
}

CreditosDaBaixa::~CreditosDaBaixa() = default;

// Opens the credits of the current transaction on each call and leaves the query ready for
// MostraCreditos.
bool CreditosDaBaixa::ExistemCreditos() { return credito_->Abre(IdDaTransacao(janela_)); }

void CreditosDaBaixa::MostraCreditos()
{
    // Opens the query only if the existence check has not already done so.
    if (!credito_->Q_Credito.Active())
        credito_->Abre(IdDaTransacao(janela_));
    credito_->ShowModal();
}

// Call once per dialog: a second call would add the grid columns and click handlers again. The
// helpers are children of the dialog and are deleted with it, so the raw pointers held by the
// callbacks last as long as the dialog exists. The payment window is held by reference and must
// outlive them.
void LigaAdiantamentosCreditosCompensacao(TF_Pagamento_Titulo_Novo_Baixa& dialogo, TF_Pagamento_Titulo_Novo& janela)
{
    auto* adiantamentos = new AdiantamentosDaBaixa(dialogo, janela);
    auto* compensacao = new CompensacaoDaBaixa(dialogo, janela);
    auto* creditos = new CreditosDaBaixa(dialogo, janela);
    dialogo.ExistemAdiantamentos = [adiantamentos](TF_Pagamento_Titulo_Novo_Baixa&) {
        return adiantamentos->ExistemAdiantamentos();
    };
    dialogo.MostraAdiantamentos = [adiantamentos](TF_Pagamento_Titulo_Novo_Baixa&) { adiantamentos->MostraAdiantamentos(); };
    dialogo.ExistemCreditos = [creditos](TF_Pagamento_Titulo_Novo_Baixa&) { return creditos->ExistemCreditos(); };
    dialogo.MostraCreditos = [creditos](TF_Pagamento_Titulo_Novo_Baixa&) { creditos->MostraCreditos(); };
    // "&OK" in advance mode: a value still being typed is posted, then the rows are read back.
    dialogo.TotalAdiantamentos = [adiantamentos](TF_Pagamento_Titulo_Novo_Baixa&) {
        // Posting runs AntesDeGravar and DepoisDeGravar, so the typed value is committed before
        // the reopening reads the total. Reopening first would lose it.
        if (adiantamentos->Q_Adiantamentos.State() == platform::db::DataSetState::Edit)
            adiantamentos->Q_Adiantamentos.Post();
        adiantamentos->ReabreAdiantamentos();
        return adiantamentos->TotalAdiantamentos();
    };
    dialogo.EscolheCompensacao = [compensacao](TF_Pagamento_Titulo_Novo_Baixa&, const Decimal& total) {
        // Gets the total from the dialog, unlike the add button, which sums the titles itself
        // after checking that they match.
        return compensacao->EscolheTitulos(total);
    };
}
