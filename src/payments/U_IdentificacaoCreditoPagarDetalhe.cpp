/*
 * Shows one supplier credit with the payments made from it, and adds, changes or deletes those
 * payments. A new payment starts with a title search: PreparaNovoPagamento leaves the computed
 * values in preparado_, the insert event copies them into the new row, the post event checks the
 * row and resolves its accounts, and the commit hook links the payment to the credit. The title
 * form does the saving, either unseen or as a window. After each change the total is read again
 * first and the identification stamp written second, because the stamp is decided from ValorTotal.
 */
#include "src/payments/U_IdentificacaoCreditoPagarDetalhe.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/forms/VinculoCampos.h"
#include "src/foundation/core/Formatacao.h"
#include "src/payments/RecusaBaixa.h"
#include "src/payments/RegrasCreditoPagar.h"
#include "src/payments/RegrasLinhaBaixa.h"
#include "src/payments/SQLCreditoPagar.h"
#include "src/payments/U_IdentificacaoCreditoPagarDetalheTitulo.h"
#include "src/records/payables/CreditoPagar.h"

#include "ui_U_IdentificacaoCreditoPagarDetalhe.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using platform::Decimal;
using platform::db::DataSetState;
using namespace platform::ui;
using namespace korva::pagamento;
namespace credito = korva::pagamento::credito;
namespace registros = korva::registros::pagar;

namespace {

// These four arrays run in parallel: positions 0 and 1 are the surcharges, 2 and 3 the discounts.
// Position 2, for instance, joins DESCONTO1, CONTA_CD1, CONTA_DESCONTO1 and its message.
// Reordering one means reordering all, and also the account order used in PreparaNovoPagamento.
const char* const kValores[4] = {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"};
const char* const kContas[4] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
// The resolved account keys. The fields in kContas hold the account numbers, from which
// Q_TituloBeforePost fills these.
const char* const kChaves[4] = {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"};
const char* const kNaoUltimoNivel[4] = {"A conta acréscimo 1 não é do último nível !", "A conta acréscimo 2 não é do último nível !",
                                        "A conta desconto 1 não é do último nível !", "A conta desconto 2 não é do último nível !"};

// A null amount counts as zero, so sums and comparisons need no null check of their own.
Decimal DecimalDe(const platform::db::DataSet& q, const char* campo)
{
    const auto* f = q.FieldByName(QLatin1String(campo));
    return f->IsNull() ? Decimal(0) : f->AsDecimal();
}

// Unlike an amount, a null date stays absent, so the charge rules can tell a title without a
// discount date from one that has it.
std::optional<QDate> DataDe(const platform::db::DataSet& q, const char* campo)
{
    const auto* f = q.FieldByName(QLatin1String(campo));
    if (f->IsNull())
        return std::nullopt;
    return f->AsDateTime().date();
}

QString Dinheiro(const Decimal& valor) { return korva::FormatFloat(QStringLiteral(",0.00"), valor); }

}  // namespace

// The credit's fields are bound to the list's data source, so this window shows the row the list
// stands on. The payments have their own query, opened each time the window is shown.
TF_IdentificacaoCreditoPagarDetalhe::TF_IdentificacaoCreditoPagarDetalhe(platform::db::DataSource& creditos, QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_IdentificacaoCreditoPagarDetalhe>())
{
    SetName(QStringLiteral("F_IdentificacaoCreditoPagarDetalhe"));
    SetCaption(QStringLiteral("Detalhes Crédito Fornecedor"));
    MontaCorpo(*this, *ui_);
    korva::VinculaCampos(*this, creditos);
    ComboBox1 = ui_->ComboBox1;
    edPesquisa = ui_->edPesquisa;
    b_titulos = ui_->b_titulos;
    b_baixar = ui_->b_baixar;
    b_baixardetalhe = ui_->b_baixardetalhe;
    b_modifica = ui_->b_modifica;
    b_exclui = ui_->b_exclui;
    DBGrid1 = ui_->DBGrid1;
    lbTotal = ui_->lbTotal;
    lbPendente = ui_->lbPendente;
    ComboBox1->addItems({QStringLiteral("Chave"), QStringLiteral("Número Título"), QStringLiteral("Código Barras")});
    // Credits are never created or saved here; only their payments are.
    for (QToolButton* b : {B_Novo, B_Grava}) {
        b->setVisible(false);
        b->setEnabled(false);
    }
    for (QAction* a : {Novo1, Grava1, Adiciona1}) {
        // An action the base window does not provide is null and is passed over.
        if (!a)
            continue;
        a->setVisible(false);
        a->setEnabled(false);
    }

    Q_Titulo.SetDatabase(&Data_Base());
    Q_Titulo.Name = QStringLiteral("Q_Titulo");
    Q_Titulo.SQL().SetText(credito::sql::TextoPagamentos());
    registros::PreparaAtualizacaoPagamentoCredito(Upd_Titulo_Aberto);
    Q_Titulo.UpdateObject = &Upd_Titulo_Aberto;
    // Rows are held in the cache until the title form's save applies them, so a failed save can be
    // dropped with CancelUpdates.
    Q_Titulo.SetCachedUpdates(true);
    // AfterInsert fills a row from preparado_ and BeforePost checks it; both act whichever button
    // started the payment.
    Q_Titulo.AfterInsert = [this](platform::db::DataSet&) { Q_TituloAfterInsert(); };
    Q_Titulo.BeforePost = [this](platform::db::DataSet&) { Q_TituloBeforePost(); };
    Q_Titulo.AfterOpen = [](platform::db::DataSet& d) {
        for (const char* campo : {"VALOR", "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMOS", "DESCONTOS", "ACRESCIMO1", "ACRESCIMO2",
                                  "DESCONTO1", "DESCONTO2", "VALOR_ABERTO", "VALOR_ABERTO_DIA"})
            d.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral(",0.00");
    };
    DS_Titulo.SetDataSet(&Q_Titulo);
    korva::MontaGradeSomenteLeitura(*DBGrid1, DS_Titulo,
                                    {{"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"NUMERO_TITULO", "Título"}, {"CODIGO_ESPECIE", "Espécie"},
                                     {"VALOR_BRUTO", "Bruto"}, {"ACRESCIMOS", "Acréscimos"}, {"DESCONTOS", "Descontos"},
                                     {"VALOR_LIQUIDO", "Líquido"}});

    On(b_titulos, &QToolButton::clicked, [this] { b_titulosClick(); });
    On(b_baixar, &QPushButton::clicked, [this] { b_baixarClick(); });
    On(b_baixardetalhe, &QPushButton::clicked, [this] { b_baixardetalheClick(); });
    On(b_modifica, &QPushButton::clicked, [this] { b_modificaClick(); });
    On(b_exclui, &QPushButton::clicked, [this] { b_excluiClick(); });
    // Code that clears the text also raises this signal, so both payment buttons go off without a
    // separate call.
    On(edPesquisa, &QLineEdit::textChanged, [this] { HabilitaBotoesPesquisa(); });
    On(DBGrid1, &QAbstractItemView::doubleClicked, [this] {
        if (b_modifica->isEnabled())
            b_modificaClick();
    });
    if (Modifica1)
        On(Modifica1, &QAction::triggered, [this] {
            if (b_modifica->isEnabled())
                b_modificaClick();
        });
    if (Exclui1)
        On(Exclui1, &QAction::triggered, [this] {
            if (b_exclui->isEnabled())
                b_excluiClick();
        });
    OnEvent(edPesquisa, QEvent::KeyPress, [this](QEvent& evento) {
        if (static_cast<QKeyEvent&>(evento).key() != Qt::Key_F3)
            return false;
        b_titulosClick();
        return true;
    });
    // Leaving the search by Tab or the mouse pays the title at once, unless
    // the user is going to one of the search's own controls.
    OnEvent(edPesquisa, QEvent::FocusOut, [this](QEvent& evento) {
        // Focus lost for other reasons, such as switching to another window or opening a popup
        // menu, must not create a payment.
        const Qt::FocusReason motivo = static_cast<QFocusEvent&>(evento).reason();
        if (motivo != Qt::TabFocusReason && motivo != Qt::BacktabFocusReason && motivo != Qt::MouseFocusReason)
            return false;
        // Qt has already moved the focus when this event arrives, so focusWidget() is the control
        // the user is going to.
        QWidget* destino = QApplication::focusWidget();
        for (QWidget* proprio : std::initializer_list<QWidget*>{b_baixar, b_baixardetalhe, b_titulos, ComboBox1})
            if (destino == proprio)
                return false;
        edPesquisaExit();
        // False in either case: the field still has to handle its own loss of focus.
        return false;
    });
    HabilitaBotoesPesquisa();

    F_DetalheTitulo = CreateForm<TF_IdentificacaoCreditoPagarDetalheTitulo>(*this);
    // Installed here too, for the save that "&Baixar" runs without showing it.
    F_DetalheTitulo->OnCommit = [this](bool exclusao) { GravaCreditoIdentificado(exclusao); };
}

TF_IdentificacaoCreditoPagarDetalhe::~TF_IdentificacaoCreditoPagarDetalhe()
{
    delete F_DetalheTitulo;
    F_DetalheTitulo = nullptr;
}

// Reads a field of the credit's current row. MainTable must be set, since there is no null check
// here.
QVariant TF_IdentificacaoCreditoPagarDetalhe::Credito(const char* campo) const
{
    return MainTable->FieldByName(QLatin1String(campo))->Value();
}

qint64 TF_IdentificacaoCreditoPagarDetalhe::IdCredito() const { return Credito("ID_CREDITO_PAGAR").toLongLong(); }
// Answers zero while no credit is attached, so it may be asked before the window has been given a
// list.
qint64 TF_IdentificacaoCreditoPagarDetalhe::EmpresaCredito() const
{
    return MainTable ? Credito("CODIGO_EMPRESA").toLongLong() : 0;
}

// Enables the controls again first, since an earlier consultation on the same window leaves them
// disabled.
void TF_IdentificacaoCreditoPagarDetalhe::MostraCredito(platform::db::Query& creditos)
{
    somenteLeitura_ = false;
    korva::HabilitaControles(this, true);
    AlteraRegistro(creditos);
}

// Opens the credit without letting it be changed. somenteLeitura_ holds for the duration of
// ConsultaRegistro, where FormShow and FormClose read it, and is reset on the normal way out and
// on an exception, so the next normal opening is not affected.
void TF_IdentificacaoCreditoPagarDetalhe::MostraSomenteLeitura(platform::db::Query& creditos)
{
    somenteLeitura_ = true;
    MainTable = &creditos;
    korva::HabilitaControles(this, false);
    edPesquisa->setReadOnly(true);
    // Everything was disabled just above, so leaving the window has to be allowed again
    // explicitly.
    B_Sair->setEnabled(true);
    Sair1->setEnabled(true);
    try {
        ConsultaRegistro(creditos);
    } catch (...) {
        somenteLeitura_ = false;
        edPesquisa->setReadOnly(false);
        throw;
    }
    somenteLeitura_ = false;
    edPesquisa->setReadOnly(false);
}

void TF_IdentificacaoCreditoPagarDetalhe::FormShow()
{
    FirstTabField = edPesquisa;
    TF_DetailGrid2::FormShow();
    ComboBox1->setCurrentIndex(0);
    // The payments are reopened on every show because the window is reused for different credits.
    AbrePagamentos();
    AtualizaTotal();
    if (somenteLeitura_) {
        // The base class has shown the window since the controls were disabled, so the payment
        // buttons are switched off once more. HabilitaBotoesPesquisa would cover just two of the
        // five.
        for (QWidget* b : {static_cast<QWidget*>(b_titulos), static_cast<QWidget*>(b_baixar),
                           static_cast<QWidget*>(b_baixardetalhe), static_cast<QWidget*>(b_modifica),
                           static_cast<QWidget*>(b_exclui)})
            b->setEnabled(false);
    } else {
        HabilitaBotoesPesquisa();
    }
}

// Closed first, because the new credit key takes effect when the query is opened.
void TF_IdentificacaoCreditoPagarDetalhe::AbrePagamentos()
{
    Q_Titulo.Close();
    Q_Titulo.ParamByName(QStringLiteral("id_credito_pagar"))->SetAsInteger(IdCredito());
    Q_Titulo.Open();
}

// Paying needs a search text and a window that is not in consultation. edPesquisaExit relies on
// this state as well, so a disabled "&Baixar" also stops the payment made on leaving the field.
void TF_IdentificacaoCreditoPagarDetalhe::HabilitaBotoesPesquisa()
{
    const bool texto = !edPesquisa->text().isEmpty() && !somenteLeitura_;
    b_baixar->setEnabled(texto);
    b_baixardetalhe->setEnabled(texto);
}

void TF_IdentificacaoCreditoPagarDetalhe::b_titulosClick()
{
    edPesquisa->setFocus();
    // Offers the titles for the credit's own supplier, CODIGO_INDICE and company. The chosen
    // criterion is passed counting from 1, so "Número Título", at index 1, goes as 2. The result
    // lands in the search field and is later searched by that same criterion, so the combo order
    // and the lookup's columns belong together.
    const QVariant escolhido = F_PesquisaGlobal2->Open(
        credito::sql::TextoLookupTitulos(Credito("CODIGO_FORNECEDOR").toLongLong(), Credito("CODIGO_INDICE").toLongLong(),
                                         EmpresaCredito()),
        ComboBox1->currentIndex() + 1, 2, 1, pgWordSearch);
    // Leaving the lookup without a choice empties the search field, unlike the supplier lookup in
    // the list, which keeps its value.
    edPesquisa->setText(escolhido.isValid() && !escolhido.isNull() ? escolhido.toString() : QString());
}

void TF_IdentificacaoCreditoPagarDetalhe::edPesquisaExit()
{
    if (!edPesquisa->text().isEmpty() && b_baixar->isEnabled())
        b_baixar->click();
}

// Clearing the text also disables the payment buttons, and with an empty field edPesquisaExit has
// nothing to pay, so the refusal is not repeated when the user moves on.
void TF_IdentificacaoCreditoPagarDetalhe::RecusaPesquisa(const QString& mensagem)
{
    MessageDlg(mensagem, mtError, {mbOK});
    edPesquisa->clear();
    edPesquisa->setFocus();
}

// Finds the title, checks it against the credit and computes the payment, without touching
// Q_Titulo. On true, preparado_ is filled and the caller may insert the row; on false, the user
// has seen a message and preparado_ is empty.
bool TF_IdentificacaoCreditoPagarDetalhe::PreparaNovoPagamento()
{
    // Dropped at the start, so a refusal cannot leave the previous title's values for the next
    // insert.
    preparado_.reset();
    // A combo without a selection has index -1 and is treated as the search by key.
    const int criterio = std::max(0, ComboBox1->currentIndex());
    const QString texto = edPesquisa->text().trimmed();
    std::optional<credito::TituloEncontrado> encontrado;
    // A key that is no number finds no title.
    const std::optional<qint64> chave = criterio == 0 ? credito::ChaveDigitada(texto) : std::nullopt;
    if (criterio != 0 || chave) {
        // The parameter name has to agree with the statement chosen by the same criterion: 0
        // searches by key, 1 by title number, 2 by the bank's number.
        const char* parametro = criterio == 0   ? "sequencial_titulo_pagar"
                                : criterio == 1 ? "numero_titulo"
                                                : "numero_titulo_banco";
        const QVariant valor = criterio == 0 ? QVariant(*chave) : QVariant(texto);
        const auto busca = korva::sql::Abre(credito::sql::TextoPesquisaTitulo(criterio),
                                            {{"codigo_empresa_local", EmpresaCredito()}, {parametro, valor}});
        if (!busca->IsEmpty())
            encontrado = credito::TituloEncontrado{busca->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsLargeInt(),
                                                   busca->FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt(),
                                                   busca->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsLargeInt()};
    }
    // A title that was not found is passed on as an empty value, and RecusaTitulo chooses the
    // message. The code below reads encontrado without checking it, so it depends on an empty one
    // being refused here.
    const auto recusa = credito::RecusaTitulo(
        encontrado, {Credito("CODIGO_INDICE").toLongLong(), Credito("CODIGO_FORNECEDOR").toLongLong()});
    if (recusa) {
        RecusaPesquisa(*recusa);
        return false;
    }

    const QDate dataCredito = Credito("DATA").toDate();
    // The title is read with the credit's date as data_base, not with today's.
    const auto t = korva::sql::Abre(credito::sql::TextoTituloSelecionado(),
                                    {{"sequencial_titulo_pagar", encontrado->chave}, {"data_base", dataCredito}});
    const auto p = korva::sql::Abre(credito::sql::TextoParametros(), {{"codigo_empresa", EmpresaCredito()}});
    // The company's parameters and the title are both required; if either is missing, the same
    // message is shown and nothing is prepared.
    if (p->IsEmpty() || t->IsEmpty()) {
        MessageDlg(QString::fromUtf8(credito::kSemParametros), mtError, {mbOK});
        return false;
    }
    EncargosTitulo e;
    e.valorAberto = DecimalDe(*t, "VALOR_ABERTO");
    e.valor = DecimalDe(*t, "VALOR");
    e.despesas = DecimalDe(*t, "DESPESAS");
    e.juros = DecimalDe(*t, "VALOR_JUROS");
    e.multa = DecimalDe(*t, "MULTA");
    e.mora = DecimalDe(*t, "VALOR_MORA");
    e.abatimento = DecimalDe(*t, "ABATIMENTO");
    e.descontoDiario = DecimalDe(*t, "DESCONTO_DIARIO");
    e.diasAtraso = t->FieldByName(QStringLiteral("DIAS_ATRASO"))->AsInteger();
    e.dataDesconto = DataDe(*t, "DATA_DESCONTO");
    e.tipoDesconto = t->FieldByName(QStringLiteral("TIPO_DESCONTO"))->AsString();
    e.desconto = DecimalDe(*t, "DESCONTO");
    e.vencimentoOriginal = DataDe(*t, "DATA_VENCIMENTO_ORIGINAL");
    // A parameter counts as switched on only when it is exactly 1.
    auto flag = [&](const char* campo) { return p->FieldByName(QLatin1String(campo))->AsInteger() == 1; };
    DistribuicaoEncargos f;
    // The suffix names the surcharge or discount slot: M2 equal to 1 sets multa2. Note that J
    // feeds the mora flags, while e.juros has no flag of its own here.
    f.multa1 = flag("M1");
    f.mora1 = flag("J1");
    f.outros1 = flag("O1");
    f.descontoAte1 = flag("DA1");
    f.abatimento1 = flag("AB1");
    f.descontoDiario1 = flag("DD1");
    f.multa2 = flag("M2");
    f.mora2 = flag("J2");
    f.outros2 = flag("O2");
    f.descontoAte2 = flag("DA2");
    f.abatimento2 = flag("AB2");
    f.descontoDiario2 = flag("DD2");
    NumerosContas padroes;
    // Same order as kContas, since the insert event writes the resulting accounts by position.
    const char* contasPadrao[4] = {"PAG_ACRESCIMO1", "PAG_ACRESCIMO2", "PAG_DESCONTO1", "PAG_DESCONTO2"};
    for (size_t i = 0; i < 4; ++i)
        padroes[i] = p->FieldByName(QLatin1String(contasPadrao[i]))->AsString();

    // Built in a local and moved to preparado_ as the last step, so the member is either complete
    // or empty.
    NovoPagamento n;
    n.titulo = encontrado->chave;
    n.valores = credito::ValoresPagamentoCredito(e, f, korva::RetornaDataServidor().date());
    // The accounts are chosen from the computed amounts as well as the defaults, so the amounts
    // must come first.
    n.contas = credito::ContasPagamentoCredito(n.valores, padroes);
    n.especie = t->FieldByName(QStringLiteral("CODIGO_ESPECIE"))->AsString();
    n.numero = t->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString();
    n.vencimento = t->FieldByName(QStringLiteral("DATA_VENCIMENTO"))->Value();
    n.valor = t->FieldByName(QStringLiteral("VALOR"))->Value();
    n.valorAberto = t->FieldByName(QStringLiteral("VALOR_ABERTO"))->Value();
    n.valorAbertoDia = t->FieldByName(QStringLiteral("VALOR_ABERTO_DIA"))->Value();
    n.dataBase = t->FieldByName(QStringLiteral("DATA_BASE"))->Value();
    n.dataDia = t->FieldByName(QStringLiteral("DATA_DIA"))->Value();
    preparado_ = std::move(n);
    return true;
}

// Runs inside the insert, from "&Baixar" and from the title window alike. The values can reach the
// row only through preparado_, and without it the new row is left blank.
void TF_IdentificacaoCreditoPagarDetalhe::Q_TituloAfterInsert()
{
    if (!preparado_)
        return;
    const NovoPagamento& n = *preparado_;
    auto campo = [this](const char* nome) { return Q_Titulo.FieldByName(QLatin1String(nome)); };
    campo("SEQUENCIAL_TITULO_PAGAR")->SetAsInteger(n.titulo);
    campo("VALOR_BRUTO")->SetAsDecimal(n.valores.bruto);
    campo("ACRESCIMO1")->SetAsDecimal(n.valores.acrescimo1);
    campo("ACRESCIMO2")->SetAsDecimal(n.valores.acrescimo2);
    campo("DESCONTO1")->SetAsDecimal(n.valores.desconto1);
    campo("DESCONTO2")->SetAsDecimal(n.valores.desconto2);
    campo("VALOR_LIQUIDO")->SetAsDecimal(n.valores.Liquido());
    // The write-off type and the date come from the credit, not from the title.
    campo("CODIGO_TIPO_BAIXA")->SetValue(Credito("CODIGO_TIPO_BAIXA"));
    campo("DATA")->SetValue(Credito("DATA"));
    campo("CODIGO_ESPECIE")->SetAsString(n.especie);
    campo("NUMERO_TITULO")->SetAsString(n.numero);
    campo("DATA_VENCIMENTO")->SetValue(n.vencimento);
    campo("VALOR_ABERTO")->SetValue(n.valorAberto);
    campo("VALOR")->SetValue(n.valor);
    campo("DATA_DIA")->SetValue(n.dataDia);
    campo("VALOR_ABERTO_DIA")->SetValue(n.valorAbertoDia);
    campo("DATA_BASE")->SetValue(n.dataBase);
    // The payment's key is drawn now, before the save, because GravaCreditoIdentificado reads it
    // from this row to write the link.
    campo("ID_PAGAMENTO_FATURA")->SetAsInteger(registros::ProximoPagamentoFatura());
    // An account that is not needed is stored as null, not as an empty text.
    for (size_t i = 0; i < 4; ++i)
        campo(kContas[i])->SetValue(n.contas[i].isEmpty() ? QVariant() : QVariant(n.contas[i]));
    // The accounts were set by code, so the title form is told to refresh the description of each
    // one.
    for (int i = 0; i < 4; ++i)
        F_DetalheTitulo->AtualizaDescricaoConta(i);
}

// Runs before each post, for new and changed payments. It checks the amounts, turns the four
// account numbers into keys and refreshes the two sums. Any refusal shows a message and aborts, so
// the row is not posted.
void TF_IdentificacaoCreditoPagarDetalhe::Q_TituloBeforePost()
{
    try {
        korva::pagamento::ValidaEntradaLinha({DecimalDe(Q_Titulo, "VALOR_BRUTO"), DecimalDe(Q_Titulo, "ACRESCIMO1"),
                                              DecimalDe(Q_Titulo, "ACRESCIMO2"), DecimalDe(Q_Titulo, "DESCONTO1"),
                                              DecimalDe(Q_Titulo, "DESCONTO2")},
                                             QDate());
    } catch (const korva::pagamento::RecusaBaixa& r) {
        MessageDlg(r.Message(), mtError, {mbOK});
        platform::Abort();
    }
    for (int i = 0; i < 4; ++i) {
        const QString numero = Q_Titulo.FieldByName(QLatin1String(kContas[i]))->AsString().trimmed();
        auto* chave = Q_Titulo.FieldByName(QLatin1String(kChaves[i]));
        if (numero.isEmpty() || numero == QLatin1String("0")) {
            // A blank or "0" number means no account. The key is cleared explicitly, otherwise a
            // changed payment would keep the key of the account just removed.
            chave->SetValue(QVariant());
            continue;
        }
        const auto conta = korva::sql::Abre(credito::sql::TextoValidaConta(),
                                            {{"numero_conta", numero}, {"codigo_empresa", EmpresaCredito()}});
        // Payments are posted to accounts of the lowest level, so an account that has others below
        // it is refused with the message for its position.
        if (!conta->IsEmpty() && conta->FieldByName(QStringLiteral("POSSUI_FILHOS"))->AsInteger() > 0) {
            MessageDlg(QString::fromUtf8(kNaoUltimoNivel[i]), mtError, {mbOK});
            platform::Abort();
        }
        chave->SetValue(conta->IsEmpty() ? QVariant() : conta->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->Value());
    }
    // The grid shows the sums, not the single amounts. Surcharges of 10.00 and 2.50 give
    // ACRESCIMOS 12.50.
    Q_Titulo.FieldByName(QStringLiteral("ACRESCIMOS"))->SetAsDecimal(DecimalDe(Q_Titulo, "ACRESCIMO1") + DecimalDe(Q_Titulo, "ACRESCIMO2"));
    Q_Titulo.FieldByName(QStringLiteral("DESCONTOS"))->SetAsDecimal(DecimalDe(Q_Titulo, "DESCONTO1") + DecimalDe(Q_Titulo, "DESCONTO2"));
}

// Called by the title form as part of its commit. A link is written just for a payment started by
// one of the two payment buttons; a deletion or a change of an existing payment leaves here, since
// a change would otherwise link the same payment twice.
void TF_IdentificacaoCreditoPagarDetalhe::GravaCreditoIdentificado(bool exclusao)
{
    if (exclusao || !vinculaAoGravar_)
        return;
    // Joins the save's transaction: payment and link commit together.
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    registros::InsereVinculoCredito(transacao, IdCredito(),
                                    Q_Titulo.FieldByName(QStringLiteral("ID_PAGAMENTO_FATURA"))->AsLargeInt());
    transacao.Commit();
}

// Pays the title found in one step: the title form saves the row without being shown.
void TF_IdentificacaoCreditoPagarDetalhe::b_baixarClick()
{
    F_DetalheTitulo->SetTag(1);
    if (!PreparaNovoPagamento())
        return;
    // Append fires Q_TituloAfterInsert, so preparado_ must already be filled at this point.
    Q_Titulo.Append();
    F_DetalheTitulo->MainTable = &Q_Titulo;
    vinculaAoGravar_ = true;
    try {
        F_DetalheTitulo->Grava();
    } catch (...) {
        // A failed save must leave no trace: the link flag would make the next change insert a
        // link, the prepared values would fill another row, and the rejected row would remain in
        // the cache. The exception then goes on to the caller.
        vinculaAoGravar_ = false;
        preparado_.reset();
        Q_Titulo.CancelUpdates();
        throw;
    }
    vinculaAoGravar_ = false;
    preparado_.reset();
    // Total before stamp, as AtualizaDataIdentificacao decides from the value read here.
    AtualizaTotal();
    AtualizaDataIdentificacao();
    edPesquisa->clear();
    edPesquisa->setFocus();
}

// The same payment, but shown in the title window with its values open for editing before the
// save.
void TF_IdentificacaoCreditoPagarDetalhe::b_baixardetalheClick()
{
    F_DetalheTitulo->HabilitaValores(true);
    F_DetalheTitulo->SetTag(0);
    if (!PreparaNovoPagamento())
        return;
    // Set for the whole time the title window is at work, so that the save made there writes the
    // link too.
    vinculaAoGravar_ = true;
    try {
        F_DetalheTitulo->NovoRegistro(Q_Titulo);
    } catch (...) {
        vinculaAoGravar_ = false;
        preparado_.reset();
        throw;
    }
    vinculaAoGravar_ = false;
    preparado_.reset();
    AtualizaTotal();
    AtualizaDataIdentificacao();
    edPesquisa->clear();
}

// Changes an existing payment with its values locked. vinculaAoGravar_ stays false, so saving does
// not insert a second link.
void TF_IdentificacaoCreditoPagarDetalhe::b_modificaClick()
{
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty())
        return;
    F_DetalheTitulo->HabilitaValores(false);
    F_DetalheTitulo->SetTag(1);
    F_DetalheTitulo->AlteraRegistro(Q_Titulo);
    AtualizaTotal();
    AtualizaDataIdentificacao();
}

void TF_IdentificacaoCreditoPagarDetalhe::b_excluiClick()
{
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty())
        return;
    F_DetalheTitulo->ExcluiRegistro(Q_Titulo);
    // Deleting lowers the total, so a credit that was identified may be pending again; the stamp
    // is decided anew next.
    AtualizaTotal();
    AtualizaDataIdentificacao();
}

// Reads the total from the database, not from the grid's rows. For a credit of 1,000.00 with
// payments of 600.00 and 150.00, it shows 750.00 paid and 250.00 pending. Without a current
// credit, ValorTotal and both labels stay unchanged.
void TF_IdentificacaoCreditoPagarDetalhe::AtualizaTotal()
{
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    ValorTotal = registros::TotalLiquidoCredito(IdCredito());
    lbTotal->setText(Dinheiro(ValorTotal));
    lbPendente->setText(Dinheiro(DecimalDe(*MainTable, "VALOR") - ValorTotal));
}

// Written after every change and with either result, so the stamp can be withdrawn as well as set.
// Needs a current credit and a ValorTotal that AtualizaTotal has just refreshed.
void TF_IdentificacaoCreditoPagarDetalhe::AtualizaDataIdentificacao()
{
    registros::GravaIdentificacaoCredito(IdCredito(), credito::CreditoIdentificado(ValorTotal, DecimalDe(*MainTable, "VALOR")));
}

// Holds the window open while the payments exceed the credit. Payments of 1,050.00 against a
// credit of 1,000.00, say, bring the message, and the user has to change or delete one before
// leaving.
void TF_IdentificacaoCreditoPagarDetalhe::FormClose(CloseAction& action)
{
    TF_DetailGrid2::FormClose(action);
    // The base class decides first; if it already keeps the window open, or there is no credit to
    // compare, nothing more is checked.
    if (action == caNone || !MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    AtualizaTotal();
    if (!credito::TotalUltrapassaCredito(ValorTotal, DecimalDe(*MainTable, "VALOR")))
        return;
    MessageDlg(QString::fromUtf8(credito::kTotalUltrapassa), mtError, {mbOK});
    // The consultation cannot change a payment, so it closes all the same.
    if (!somenteLeitura_)
        action = caNone;
}
