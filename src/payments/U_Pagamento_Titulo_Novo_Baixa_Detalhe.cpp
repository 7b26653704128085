/*
 * Edits one title line of a payment. The line is the current row of the payment window's own
 * query, reached through Linha(), so Vincula must link that window before the form is shown.
 * Leaving an amount recalculates the net value, and leaving the criterion edit looks for another
 * open title and fills the line with its calculated amounts. Tag carries the progress between
 * these steps: 8 while a search is under way, 9 once a title has been filled in, 1 after saving
 * and 0 after leaving; B_GravaClick and FormShow act on it.
 */
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/payments/InicioBaixa.h"
#include "src/payments/MoedasPagamento.h"
#include "src/payments/RecusaBaixa.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/payments/RegrasLinhaBaixa.h"
#include "src/payments/SQLPagamentoTitulo.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"

#include "ui_U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using platform::Decimal;
using platform::db::DataSetState;
using namespace platform::ui;

// Shared pointer to the form; the destructor resets it.
TF_Pagamento_Titulo_Novo_Baixa_Detalhe* F_Pagamento_Titulo_Novo_Baixa_Detalhe = nullptr;

namespace {

// The arrays that follow are parallel, by slot: 0 and 1 are the additions, 2 and 3 the discounts.
// The edits, buttons, labels and default accounts below use the same order. Slot 2, for example,
// is DESCONTO1 with account CONTA_CD1, edit DBEdit13, button b_cd1, label DBText8 and default
// v_conta_desconto1. A change of order in one place must be made in all of them.
const char* const kValores[4] = {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"};
const char* const kContas[4] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
const char* const kDescricoes[4] = {"DESCRICAO_CONTA_CA1", "DESCRICAO_CONTA_CA2", "DESCRICAO_CONTA_CD1",
                                    "DESCRICAO_CONTA_CD2"};
const char* const kFaltaConta[4] = {"Falta Conta Acréscimo 1 !", "Falta Conta Acréscimo 2 !", "Falta Conta Desconto 1 !",
                                    "Falta Conta Desconto 2 !"};

// Reads a null amount as 0, so the sums and comparisons below need no null handling of their own.
Decimal ValorDe(const platform::db::Query& q, const char* campo)
{
    const auto* f = q.FieldByName(QLatin1String(campo));
    return f->IsNull() ? Decimal(0) : f->AsDecimal();
}

// Also greys the background, and removes that style again when the control is enabled.
void Habilita(QWidget* controle, bool ligado)
{
    controle->setEnabled(ligado);
    controle->setStyleSheet(ligado ? QString() : QStringLiteral("background-color: palette(button);"));
}

// 0 stands for no default account and gives an empty text. The cast to an integer matters:
// QString::number on a double keeps six significant digits, so 1234567 would come out as
// 1.23457e+06.
QString NumeroConta(double numero) { return numero == 0 ? QString() : QString::number(qint64(numero)); }

}  // namespace

// Wires the controls but binds no data; the data source belongs to the payment window and arrives
// with Vincula.
TF_Pagamento_Titulo_Novo_Baixa_Detalhe::TF_Pagamento_Titulo_Novo_Baixa_Detalhe(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Pagamento_Titulo_Novo_Baixa_Detalhe>())
{
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Baixa_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Pagamento Título"));
    MontaCorpo(*this, *ui_);
    Pn_Criterio = ui_->Pn_Criterio;
    CBox_Criterio = ui_->CBox_Criterio;
    Edt_Criterio = ui_->Edt_Criterio;
    DBEdit1 = ui_->DBEdit1;
    VarezuDBDateTimeEdit1 = ui_->VarezuDBDateTimeEdit1;
    DBEdit4 = ui_->DBEdit4;
    DBEdit5 = ui_->DBEdit5;
    DBEdit6 = ui_->DBEdit6;
    DBEdit7 = ui_->DBEdit7;
    DBEdit8 = ui_->DBEdit8;
    DBEdit9 = ui_->DBEdit9;
    DBEdit10 = ui_->DBEdit10;
    DBEdit11 = ui_->DBEdit11;
    DBEdit12 = ui_->DBEdit12;
    DBEdit13 = ui_->DBEdit13;
    DBEdit14 = ui_->DBEdit14;
    DBEdit19 = ui_->DBEdit19;
    DBMemo1 = ui_->DBMemo1;
    b_ca1 = ui_->b_ca1;
    b_ca2 = ui_->b_ca2;
    b_cd1 = ui_->b_cd1;
    b_cd2 = ui_->b_cd2;
    DBText1 = ui_->DBText1;
    DBText2 = ui_->DBText2;
    DBText6 = ui_->DBText6;
    DBText7 = ui_->DBText7;
    DBText8 = ui_->DBText8;
    DBText9 = ui_->DBText9;
    Label45 = ui_->Label45;
    Label1 = ui_->Label1;
    CBox_Criterio->addItems({QStringLiteral("Chave"), QStringLiteral("Número Título")});
    // Title value, open amount and net value are shown but not typed; the code below sets them on
    // the row.
    for (DBEdit* somenteLeitura : {DBEdit4, DBEdit5, DBEdit19})
        somenteLeitura->SetReadOnly(true);
    // Leaving the gross amount or the receipt number recalculates the net value and VALOR_BRUTO2,
    // while the additions and discounts go through Atualiza_Valor, which also maintains their
    // accounts.
    DBEdit6->OnExit = [this] { DBEdit6Exit(); };
    DBEdit1->OnExit = [this] { DBEdit6Exit(); };
    for (DBEdit* valor : {DBEdit7, DBEdit8, DBEdit9, DBEdit10})
        valor->OnExit = [this] { Atualiza_Valor(); };
    const DBEdit* contas[4] = {DBEdit11, DBEdit12, DBEdit13, DBEdit14};
    for (int i = 0; i < 4; ++i)
        const_cast<DBEdit*>(contas[i])->OnExit = [this, i] { AtualizaDescricaoConta(i); };
    QToolButton* botoes[4] = {b_ca1, b_ca2, b_cd1, b_cd2};
    for (int i = 0; i < 4; ++i) {
        On(botoes[i], &QToolButton::clicked, [this, i] { PesquisaConta(i); });
        auto* f3 = new QAction(QStringLiteral("F3"), const_cast<DBEdit*>(contas[i]));
        // Each account edit has its own F3, active only while that edit has the focus, so the four
        // shortcuts do not clash. It goes through the button, and so a search that FormShow
        // disabled for lack of permission is closed to the key as well.
        f3->setShortcut(QKeySequence(Qt::Key_F3));
        f3->setShortcutContext(Qt::WidgetShortcut);
        const_cast<DBEdit*>(contas[i])->addAction(f3);
        On(f3, &QAction::triggered, [b = botoes[i]] {
            if (b->isEnabled())
                b->click();
        });
    }
    // activated is emitted for the user's choice only, so the reset to -1 in FormShow does not
    // clear the title fields.
    On(CBox_Criterio, &QComboBox::activated, [this] { CBox_CriterioChange(); });
    // Typed characters go through the criterion's filter; keys without text pass.
    OnEvent(Edt_Criterio, QEvent::KeyPress, [this](QEvent& evento) {
        const QString texto = static_cast<QKeyEvent&>(evento).text();
        if (texto.size() != 1)
            return false;
        // The filter receives the character by reference and nulls it to refuse it; the null test
        // below turns that into the handler's result.
        QChar tecla = texto.at(0);
        Edt_CriterioKeyPress(tecla);
        return tecla.isNull();
    });
    OnEvent(Edt_Criterio, QEvent::FocusOut, [this](QEvent&) {
        Edt_CriterioExit();
        return false;
    });
}

// The shared pointer is reset only if it refers to this object, so destroying another instance
// leaves it alone.
TF_Pagamento_Titulo_Novo_Baixa_Detalhe::~TF_Pagamento_Titulo_Novo_Baixa_Detalhe()
{
    if (F_Pagamento_Titulo_Novo_Baixa_Detalhe == this)
        F_Pagamento_Titulo_Novo_Baixa_Detalhe = nullptr;
}

// Links the form to the payment window and binds the edits to its title query. It has to run
// before FormShow and the other handlers, which reach the row, the company and the base date
// through janela_. The window is not owned here and must outlive the use of this form.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::Vincula(TF_Pagamento_Titulo_Novo& janela)
{
    janela_ = &janela;
    const std::pair<DBEdit*, const char*> campos[] = {
        {DBEdit1, "NUMERO_RECIBO"}, {DBEdit4, "VALOR"},      {DBEdit5, "VALOR_ABERTO"}, {DBEdit6, "VALOR_BRUTO"},
        {DBEdit7, "ACRESCIMO1"},    {DBEdit8, "ACRESCIMO2"}, {DBEdit9, "DESCONTO1"},    {DBEdit10, "DESCONTO2"},
        {DBEdit11, "CONTA_CA1"},    {DBEdit12, "CONTA_CA2"}, {DBEdit13, "CONTA_CD1"},   {DBEdit14, "CONTA_CD2"},
        {DBEdit19, "VALOR_LIQUIDO"}};
    for (const auto& [edit, campo] : campos) {
        edit->SetDataSource(&janela.DS_Pagamento_Titulo);
        edit->SetDataField(QLatin1String(campo));
    }
    VarezuDBDateTimeEdit1->SetDataSource(&janela.DS_Pagamento_Titulo);
    VarezuDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    DBMemo1->SetDataSource(&janela.DS_Pagamento_Titulo);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
}

// Returns the payment window's query and not a copy, so a change made here is a change to the
// current row of its title list.
platform::db::Query& TF_Pagamento_Titulo_Novo_Baixa_Detalhe::Linha() { return janela_->Q_Pagamento_Titulo; }

// Prepares the form for the current row: clears the search, applies the company's permissions,
// loads the default accounts and refreshes the texts. The permissions are read again at each
// showing.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::FormShow()
{
    DBEdit6->setEnabled(true);
    Edt_Criterio->clear();
    CBox_Criterio->setCurrentIndex(-1);
    // The first enabled of receipt number, date and gross amount gets the first tab stop; it is
    // chosen before the base class shows the form.
    FirstTabField = DBEdit1->isEnabled()                 ? static_cast<QWidget*>(DBEdit1)
                    : VarezuDBDateTimeEdit1->isEnabled() ? static_cast<QWidget*>(VarezuDBDateTimeEdit1)
                                                         : static_cast<QWidget*>(DBEdit6);
    TF_DetailGrid2::FormShow();
    if (B_Novo)
        B_Novo->setEnabled(false);
    // A title added to the payment takes the payment's currency until one is found.
    if (Tag() == 9) {
        auto& nova = Linha();
        // A field can only be written while its row is being edited, so the row is moved out of
        // browse state first; the same step comes before the writes in the methods below.
        if (nova.State() == DataSetState::Browse)
            nova.Edit();
        nova.FieldByName(QStringLiteral("CODIGO_INDICE"))->SetAsInteger(v_Indice_titulo);
    }

    // The company's permissions and default accounts; none without a row.
    auto p = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG# 3739*/
       coalesce(P.pag_acrescimo1_permite_conta, 0) PC1, coalesce(P.pag_acrescimo2_permite_conta, 0) PC2,
       coalesce(P.pag_acrescimo1_permite_valor, 0) PV1, coalesce(P.pag_acrescimo2_permite_valor, 0) PV2,
       coalesce(P.pag_desconto1_permite_conta, 0) PD1, coalesce(P.pag_desconto2_permite_conta, 0) PD2,
       coalesce(P.pag_desconto1_permite_valor, 0) PW1, coalesce(P.pag_desconto2_permite_valor, 0) PW2,
       CA1.conta conta_acrescimo1, CA2.conta conta_acrescimo2, CD1.conta conta_desconto1, CD2.conta conta_desconto2
  FROM korva_fin.parametros P
  LEFT JOIN korva_fis.conta_contabil CA1 ON CA1.codigo_conta_contabil = P.pag_acrescimo1
  LEFT JOIN korva_fis.conta_contabil CA2 ON CA2.codigo_conta_contabil = P.pag_acrescimo2
  LEFT JOIN korva_fis.conta_contabil CD1 ON CD1.codigo_conta_contabil = P.pag_desconto1
  LEFT JOIN korva_fis.conta_contabil CD2 ON CD2.codigo_conta_contabil = P.pag_desconto2
 Where P.codigo_empresa = :empresa)SQL"),
                              {{"empresa", janela_->empresa}});
    // Without a parameter row each permission counts as denied, so the four amounts and the four
    // accounts end up disabled.
    auto flag = [&](const char* campo) { return !p->IsEmpty() && p->FieldByName(QLatin1String(campo))->AsInteger() == 1; };
    // The account number is read through its text; a missing account gives an empty text and so 0,
    // which NumeroConta turns back into no account.
    auto numero = [&](const char* campo) {
        return p->IsEmpty() ? 0.0 : p->FieldByName(QLatin1String(campo))->AsString().toDouble();
    };
    v_conta_acrescimo1 = numero("CONTA_ACRESCIMO1");
    v_conta_acrescimo2 = numero("CONTA_ACRESCIMO2");
    v_conta_desconto1 = numero("CONTA_DESCONTO1");
    v_conta_desconto2 = numero("CONTA_DESCONTO2");
    // PC and PD rule the accounts of the additions and discounts, PV and PW their amounts. An
    // account edit and its search button share one permission, so an account cannot be picked
    // where it may not be typed.
    Habilita(DBEdit11, flag("PC1"));
    b_ca1->setEnabled(flag("PC1"));
    Habilita(DBEdit12, flag("PC2"));
    b_ca2->setEnabled(flag("PC2"));
    Habilita(DBEdit7, flag("PV1"));
    Habilita(DBEdit8, flag("PV2"));
    Habilita(DBEdit13, flag("PD1"));
    b_cd1->setEnabled(flag("PD1"));
    Habilita(DBEdit14, flag("PD2"));
    b_cd2->setEnabled(flag("PD2"));
    Habilita(DBEdit9, flag("PW1"));
    Habilita(DBEdit10, flag("PW2"));
    // Country 5860: the IVA withholding is discount 1 and cannot be typed.
    auto& linha = Linha();
    // Placed after the permissions so that disabling the edit here overrides a granted PW1. The
    // net value is calculated again when an amount is left or the line is saved.
    if (korva::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toString() == QLatin1String("5860") &&
        ValorDe(linha, "DESCONTOS") > Decimal(0)) {
        if (linha.State() == DataSetState::Browse)
            linha.Edit();
        linha.FieldByName(QStringLiteral("DESCONTO1"))->SetAsDecimal(ValorDe(linha, "DESCONTOS"));
        Habilita(DBEdit9, false);
    }
    // Runs last because the texts and account descriptions are read from the row as it stands
    // after the changes above.
    MostraTextos();
    for (int i = 0; i < 4; ++i)
        AtualizaDescricaoConta(i);
}

// Refreshes the labels that are not bound to a field: description, due date and exchange rate.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::MostraTextos()
{
    auto& linha = Linha();
    DBText1->setText(linha.FieldByName(QStringLiteral("DESCRICAO_TITULO"))->AsString());
    DBText2->setText(linha.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->AsString());
    // The rate used when the title's currency is not the paying account's.
    const qint64 indiceTitulo = linha.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
    const qint64 conta = janela_->indice_conta_default;
    // The rate appears only when the paying account has a currency and it differs from the
    // title's. With title currency 2 and account currency 1 it is shown; with 2 and 2, or an
    // account currency of 0, both labels are hidden and no rate is queried for them.
    const bool mostra = conta != 0 && indiceTitulo != conta;
    Label45->setVisible(mostra);
    Label1->setVisible(mostra);
    if (!mostra)
        return;
    const QString data = linha.FieldByName(QStringLiteral("DATA"))->AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    const QString base = janela_->DateEdit3->Date().toString(QStringLiteral("dd/MM/yyyy"));
    const QVariant taxa = korva::sql::Valor(
        QStringLiteral("SELECT korva_fin.conversao_moedas(:indice_titulo, CASE WHEN CAST(:indice_conta AS numeric) = 0 "
                       "THEN 1 ELSE CAST(:indice_conta AS numeric) END, CAST(:data_base AS date), 'P') valor_indice"),
        {{"indice_titulo", indiceTitulo}, {"indice_conta", conta}, {"data_base", linha.FieldByName(QStringLiteral("DATA"))->AsDateTime().date()}});
    const Decimal fechamento = ValorDe(linha, "VALOR_FECHAMENTO_CAMBIO");
    // Three cases: an account in the national currency shows the queried rate as it comes; another
    // currency without a closed exchange rate shows it with four decimals; a closed rate above 0
    // is shown in place of the queried one, with its own closing date.
    if (conta == janela_->moeda_nacional) {
        Label1->setText(data + QStringLiteral(" - ") + janela_->cifra_nacional + QLatin1Char(' ') + taxa.toString());
        Label45->setText(QStringLiteral("Cotação Dia(") + base + QLatin1Char(')'));
    } else if (!(fechamento > Decimal(0))) {
        // An empty result is replaced by "0" before parsing, so that Decimal::Parse does not
        // receive an empty text.
        Label1->setText(data + QStringLiteral(" - ") + janela_->cifra_estrangeira1 + QLatin1Char(' ') +
                        korva::FormatFloat(QStringLiteral(",0.0000"), Decimal::Parse(taxa.toString().isEmpty() ? QStringLiteral("0") : taxa.toString())));
        Label45->setText(QStringLiteral("Cotação Dia(") + base + QLatin1Char(')'));
    } else {
        Label1->setText(data + QStringLiteral(" - ") + janela_->cifra_estrangeira1 + QLatin1Char(' ') +
                        korva::FormatFloat(QStringLiteral(",0.0000"), fechamento));
        Label45->setText(QStringLiteral("Fechamento Câmbio(") +
                         linha.FieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO"))->AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")) +
                         QLatin1Char(')'));
    }
}

// Looks up the description of the slot's account and puts it in the label and in the row. Accounts
// count when they are active and belong to the company or to one that lists it as a branch. An
// empty number skips the query, and a number without a match clears the description too.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::AtualizaDescricaoConta(int slot)
{
    auto& linha = Linha();
    const QString numero = linha.FieldByName(QLatin1String(kContas[slot]))->AsString().trimmed();
    const QVariant descricao =
        numero.isEmpty() ? QVariant()
                         : korva::sql::Valor(QStringLiteral(R"SQL(SELECT Descricao FROM KORVA_FIS.Conta_Contabil
 WHERE Conta = :conta
   AND (    (codigo_empresa = :empresa)
         OR (codigo_empresa IN (SELECT e.codigo_empresa FROM korva_fis.filial e WHERE e.codigo_empresa_filial = :empresa)))
   AND Ativa = 1)SQL"),
                                             {{"conta", numero}, {"empresa", janela_->empresa}});
    QLabel* rotulos[4] = {DBText6, DBText7, DBText8, DBText9};
    rotulos[slot]->setText(descricao.toString());
    auto* campo = linha.FieldByName(QLatin1String(kDescricoes[slot]));
    // Written only when it differs. Otherwise merely showing the form would put the row into edit
    // state and leave a change to save.
    if (campo->AsString() != descricao.toString()) {
        if (linha.State() == DataSetState::Browse)
            linha.Edit();
        campo->SetValue(descricao);
    }
}

// Lets the user pick an account for the slot. The list holds active accounts of the company, or of
// one that has it as a branch, and only those without accounts below them. Cancelling keeps the
// present account.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::PesquisaConta(int slot)
{
    DBEdit* contas[4] = {DBEdit11, DBEdit12, DBEdit13, DBEdit14};
    contas[slot]->setFocus();
    const QVariant escolhido = F_PesquisaGlobal2->Open(
        QStringLiteral(R"SQL(SELECT Descricao "Descrição", Conta "Conta Contábil"
  FROM (SELECT C.Descricao, C.Conta
          FROM KORVA_FIS.Conta_Contabil C
         WHERE (C.codigo_empresa = :empresa
                OR C.codigo_empresa IN (SELECT e.codigo_empresa FROM korva_fis.filial e
                                         WHERE e.codigo_empresa_filial = :empresa))
           AND C.Ativa = 1
           AND pkg_conta_contabil.possui_filhos(C.codigo_conta_contabil) = 0) C)SQL"),
        {{QStringLiteral("empresa"), janela_->empresa}}, 2, 1, 1, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    // The choice is checked against the company once more before it reaches the row; on a mismatch
    // Abort ends the handler, and the account stays as it was.
    if (!korva::sql::Existe(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_FIS.Conta_Contabil
 WHERE Conta = :conta
   AND (codigo_empresa = :empresa
        OR codigo_empresa IN (SELECT e.codigo_empresa FROM korva_fis.filial e WHERE e.codigo_empresa_filial = :empresa)))SQL"),
                            {{"conta", escolhido.toString()}, {"empresa", janela_->empresa}})) {
        MessageDlg(QStringLiteral("Conta inexistente para esta empresa !"), mtError, {mbOK});
        platform::Abort();
    }
    auto& linha = Linha();
    if (linha.State() == DataSetState::Browse)
        linha.Edit();
    linha.FieldByName(QLatin1String(kContas[slot]))->SetValue(escolhido);
    // The label and description field do not follow the account field by themselves, so they are
    // refreshed here.
    AtualizaDescricaoConta(slot);
}

// Runs when an addition or discount is left. Net is gross plus both additions minus both
// discounts: 100 gross, 5 and 0 added, 10 and 2 discounted give 93. After that each slot's account
// is brought in line with its amount.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::Atualiza_Valor()
{
    auto& linha = Linha();
    if (linha.State() == DataSetState::Browse)
        linha.Edit();
    const Decimal liquido = ValorDe(linha, "VALOR_BRUTO") + ValorDe(linha, "ACRESCIMO1") + ValorDe(linha, "ACRESCIMO2") -
                            (ValorDe(linha, "DESCONTO1") + ValorDe(linha, "DESCONTO2"));
    linha.FieldByName(QStringLiteral("VALOR_LIQUIDO"))->SetAsDecimal(liquido);
    const double padroes[4] = {v_conta_acrescimo1, v_conta_acrescimo2, v_conta_desconto1, v_conta_desconto2};
    for (int i = 0; i < 4; ++i) {
        auto* conta = linha.FieldByName(QLatin1String(kContas[i]));
        // An amount of 0 may not keep an account, so account, description and label are cleared
        // together. An amount other than 0 receives the default account only while none is
        // entered; an account the user chose stays.
        if (ValorDe(linha, kValores[i]).IsZero()) {
            conta->SetValue(QVariant());
            linha.FieldByName(QLatin1String(kDescricoes[i]))->SetValue(QVariant());
            QLabel* rotulos[4] = {DBText6, DBText7, DBText8, DBText9};
            rotulos[i]->clear();
        } else if (conta->AsString().trimmed().isEmpty()) {
            conta->SetValue(NumeroConta(padroes[i]));
            AtualizaDescricaoConta(i);
        }
    }
}

// Runs when the gross amount or the receipt number is left. It recalculates the net value like
// Atualiza_Valor but leaves the accounts alone, and in addition keeps VALOR_BRUTO2 in step with
// the gross amount.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::DBEdit6Exit()
{
    auto& linha = Linha();
    if (linha.State() == DataSetState::Browse)
        linha.Edit();
    const Decimal bruto = ValorDe(linha, "VALOR_BRUTO");
    linha.FieldByName(QStringLiteral("VALOR_LIQUIDO"))
        ->SetAsDecimal(bruto + ValorDe(linha, "ACRESCIMO1") + ValorDe(linha, "ACRESCIMO2") -
                       (ValorDe(linha, "DESCONTO1") + ValorDe(linha, "DESCONTO2")));
    const Decimal aberto = ValorDe(linha, "VALOR_ABERTO");
    // A gross amount that differs from the open one is taken over as it is: open 100 and gross 80
    // give 80. When they are equal, the open amount is multiplied by the rate, so 100 at a rate of
    // 5 gives 500.
    if (bruto != aberto) {
        linha.FieldByName(QStringLiteral("VALOR_BRUTO2"))->SetAsDecimal(bruto);
    } else {
        const auto* fechamento = linha.FieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO"));
        const auto taxa = korva::pagamento::ConversaoMoedas(
            fechamento->IsNull() ? std::nullopt : std::optional<Decimal>(fechamento->AsDecimal()),
            linha.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt(), janela_->indice_conta_default,
            janela_->DateEdit3->Date());
        // With no rate available the factor is 1 and the open amount is used unchanged.
        linha.FieldByName(QStringLiteral("VALOR_BRUTO2"))->SetAsDecimal(aberto * taxa.value_or(Decimal(1)));
    }
}

// Saves the line after its checks. Missing accounts stop the save, a line without a title is
// treated as leaving, and the base class does the actual saving. The value of Tag on entry decides
// what is done before and after that.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::B_GravaClick()
{
    auto& linha = Linha();
    if (linha.State() == DataSetState::Browse)
        linha.Edit();
    // Calculated again here so that the saved net value does not depend on an exit handler having
    // run after the last change.
    linha.FieldByName(QStringLiteral("VALOR_LIQUIDO"))
        ->SetAsDecimal(ValorDe(linha, "VALOR_BRUTO") + ValorDe(linha, "ACRESCIMO1") + ValorDe(linha, "ACRESCIMO2") -
                       (ValorDe(linha, "DESCONTO1") + ValorDe(linha, "DESCONTO2")));
    const DBEdit* contas[4] = {DBEdit11, DBEdit12, DBEdit13, DBEdit14};
    for (int i = 0; i < 4; ++i)
        if (ValorDe(linha, kValores[i]) > Decimal(0) && contas[i]->text().trimmed().isEmpty()) {
            MessageDlg(QString::fromUtf8(kFaltaConta[i]), mtError, {mbOK});
            platform::Abort();
        }
    // The test is on the title's key, so 0 and negative values are taken as no title. The pending
    // changes are dropped, the form is left through the base class and Tag goes back to 0.
    if (linha.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsLargeInt() <= 0) {
        // No title was found: nothing to write.
        linha.CancelUpdates();
        TF_DetailGrid2::B_SairClick();
        SetTag(0);
        return;
    }
    if (Tag() == 8) {
        // A search that found nothing leaves no row behind.
        if (linha.State() == DataSetState::Edit || linha.State() == DataSetState::Insert)
            linha.CancelUpdates();
        // CancelUpdates above ended the edit, and the base class is to find the row in edit state
        // again.
        linha.Edit();
    }
    TF_DetailGrid2::B_GravaClick();
    // After a title has been added, the list query is built again from the SQL kept at the start
    // of the search plus the key filter made in PreencheTitulo, so that the new title is among its
    // rows. Closing has to come before the SQL is replaced.
    if (Tag() == 9) {
        linha.Close();
        linha.SQL().SetText(sql_anterior + v_titulo_pagar);
        linha.Open();
        linha.Edit();
    }
    // Set only once the save went through; the checks above leave by Abort or by an earlier
    // return.
    SetTag(1);
}

// Brings the net value up to date before the base class leaves the form, but only on a row being
// edited or inserted, since a row in browse state cannot be written. Tag returns to 0 so that the
// next showing does not take the row for a newly added title.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::B_SairClick()
{
    auto& linha = Linha();
    if (linha.State() == DataSetState::Edit || linha.State() == DataSetState::Insert)
        linha.FieldByName(QStringLiteral("VALOR_LIQUIDO"))
            ->SetAsDecimal(ValorDe(linha, "VALOR_BRUTO") + ValorDe(linha, "ACRESCIMO1") + ValorDe(linha, "ACRESCIMO2") -
                           (ValorDe(linha, "DESCONTO1") + ValorDe(linha, "DESCONTO2")));
    TF_DetailGrid2::B_SairClick();
    SetTag(0);
}

// Refuses a character by nulling it. Only the first criterion, the key, is restricted; a title
// number may contain other characters and passes unfiltered.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::Edt_CriterioKeyPress(QChar& Key)
{
    // A key is a number: digits and backspace only.
    if (CBox_Criterio->currentIndex() == 0 && !(Key >= QLatin1Char('0') && Key <= QLatin1Char('9')) && Key != QChar(8))
        Key = QChar();
}

// A new criterion makes the title found under the former one invalid, so its amounts, due date,
// description and labels are cleared. The row's fields are touched only while it is being edited.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::CBox_CriterioChange()
{
    Edt_Criterio->clear();
    LimpaCamposTitulo();
    auto& linha = Linha();
    if (!linha.Active() || (linha.State() != DataSetState::Edit && linha.State() != DataSetState::Insert))
        return;
    linha.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->Clear();
    linha.FieldByName(QStringLiteral("DESCRICAO_TITULO"))->Clear();
    DBText1->clear();
    DBText2->clear();
}

// Sets the fields taken from a title to null, used when the criterion changes and when a search is
// refused. It does nothing unless the row is being edited or inserted, as the fields cannot be
// written otherwise. The due date and description are not part of it; CBox_CriterioChange clears
// those itself.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::LimpaCamposTitulo()
{
    auto& linha = Linha();
    if (!linha.Active() || (linha.State() != DataSetState::Edit && linha.State() != DataSetState::Insert))
        return;
    for (const char* campo : {"VALOR", "VALOR_ABERTO", "NUMERO_RECIBO", "DATA", "VALOR_BRUTO", "ACRESCIMO1", "CONTA_CA1",
                              "ACRESCIMO2", "CONTA_CA2", "DESCONTO1", "CONTA_CD1", "DESCONTO2", "CONTA_CD2",
                              "VALOR_LIQUIDO", "OBSERVACAO"})
        linha.FieldByName(QLatin1String(campo))->SetValue(QVariant());
    DBEdit4->clear();
}

// Runs when the criterion edit is left: finds open titles by key or number, checks acceptance,
// opens the full data of the first usable one and has PreencheTitulo fill the row. Each refusal
// shows a message and ends in Abort; an empty edit just returns.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::Edt_CriterioExit()
{
    if (CBox_Criterio->currentIndex() < 0) {
        MessageDlg(QStringLiteral("Critério deve ser informado."), mtWarning, {mbOK});
        platform::Abort();
    }
    const QString texto = Edt_Criterio->text().trimmed();
    if (texto.isEmpty())
        return;
    // Keeps the list's SQL for B_GravaClick, which adds the key filter to it. Tag 8 marks a search
    // under way and stays if the search is refused; PreencheTitulo raises it to 9.
    sql_anterior = janela_->v_sql_anterior_titulo;
    v_titulo_pagar.clear();
    SetTag(8);
    // The financial parameters are opened on first need and tell whether payments require release.
    if (!janela_->Q_ParametrosFinanceiro.Active())
        janela_->AbreParametrosFinanceiro(janela_->EmpresaFiltro());
    // A key of 0, a text that is no number or the number "0" names no title.
    const bool chave = CBox_Criterio->currentIndex() == 0;
    bool numero = false;
    const qint64 valorChave = chave ? texto.toLongLong(&numero) : 0;
    // In the query a key of 0 and a number of '0' switch their condition off, which is how the
    // criterion not in use is left out. A typed 0 would therefore match open titles without regard
    // to key or number, so it is caught here and no query is run.
    const bool nenhum = chave ? (!numero || valorChave == 0) : texto == QLatin1String("0");
    // With release in use, the query also demands that the title belongs to an electronic payment
    // dated on the payment's base date. Closed or missing parameters count as release not in use.
    const bool liberacao = janela_->Q_ParametrosFinanceiro.Active() && !janela_->Q_ParametrosFinanceiro.IsEmpty() &&
                           janela_->Q_ParametrosFinanceiro.FieldByName(QStringLiteral("UTILIZA_LIBERACAO_PAGAMENTO"))->AsInteger() == 1;
    std::unique_ptr<platform::db::Query> achados;
    if (!nenhum)
        achados = korva::sql::Abre(
            QStringLiteral(R"SQL(SELECT /*PRG# 3739*/ t.sequencial_titulo_pagar, t.origem, t.data_aprovacao_pagto, t.numero_titulo,
       substr(korva_fin.descricao_titulo(t.sequencial_titulo_pagar), 1, 40) descricao, t.data_vencimento
  FROM korva_fin.titulo_pagar t
 WHERE (t.sequencial_titulo_pagar = :sequencial_titulo_pagar OR :sequencial_titulo_pagar = 0)
   AND (t.codigo_empresa = :codigo_empresa OR :codigo_empresa = 0)
   AND t.codigo_empresa_local    = :local
   AND (t.numero_titulo = :numero_titulo OR :numero_titulo = '0')
   AND t.data_baixa              is null
   AND (:liberacao = 0 OR exists (select 1
          FROM korva_fin.item_pagamento_eletronico pe, korva_fin.pagamento_eletronico pa
         WHERE pe.sequencial_titulo_pagar = t.sequencial_titulo_pagar
           AND pa.sequencial_pagamento = pe.sequencial_pagamento
           AND pa.data_pagamento = CAST(:data_base AS date)
           AND pa.tipo = 'C'
           AND pa.situacao = 'A'))
 ORDER BY t.sequencial_titulo_pagar)SQL"),
            {{"sequencial_titulo_pagar", valorChave},
             {"codigo_empresa", janela_->EmpresaFiltro()},
             {"local", janela_->EmpresaLocal()},
             {"numero_titulo", chave ? QStringLiteral("0") : texto},
             {"liberacao", liberacao ? 1 : 0},
             {"data_base", janela_->DateEdit3->Date()}});
    // A skipped query and one without rows are treated alike; the second half of the message
    // depends on whether release is in use.
    if (!achados || achados->IsEmpty()) {
        MessageDlg(QStringLiteral("Título pagar inexistente nesta empresa !") + QLatin1Char('\r') +
                       (liberacao ? QStringLiteral(" Já liquidado, ou não autorizado para pagamento!")
                                  : QStringLiteral(" Já liquidado, ou já enviado para pagamento eletrônico!")),
                   mtError, {mbOK});
        if (Edt_Criterio->isVisible() && Edt_Criterio->isEnabled())
            Edt_Criterio->setFocus();
        LimpaCamposTitulo();
        platform::Abort();
    }
    const QString origem = achados->FieldByName(QStringLiteral("ORIGEM"))->AsString();
    // Applies only when the configuration asks for acceptance. Titles whose origin is T, A, D or C
    // are exempt; others need an approval date.
    if (korva::RetornaConfig(QStringLiteral("obrigatorio_aceite_pagamento")).toInt() == 1 &&
        !QStringList{QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("C")}.contains(origem) &&
        achados->FieldByName(QStringLiteral("DATA_APROVACAO_PAGTO"))->IsNull()) {
        MessageDlg(QStringLiteral("Este título deve passar pelo processo de aceite !"), mtError, {mbOK});
        LimpaCamposTitulo();
        platform::Abort();
    }
    // Several titles may share the number: the first the look-up takes.
    std::unique_ptr<platform::db::Query> titulo;
    // AbreTitulo applies a query of its own, so a title found above may still come back empty. The
    // loop then tries the next one, and if none has data the last empty result leads to the
    // refusal below.
    for (achados->First(); !achados->Eof(); achados->Next()) {
        titulo = AbreTitulo(achados->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsLargeInt());
        if (!titulo->IsEmpty())
            break;
    }
    achados.reset();
    try {
        if (!titulo || titulo->IsEmpty())
            throw korva::pagamento::RecusaBaixa(korva::pagamento::CaixaRecusa::Informacao,
                                                QStringLiteral("Título pagar inexistente nesta empresa !") + QLatin1Char('\r') +
                                                    QStringLiteral(" Já liquidado, ou não autorizado para pagamento!"));
        PreencheTitulo(*titulo);
    } catch (const korva::pagamento::RecusaBaixa& r) {
        MessageDlg(r.Message(),
                   r.Caixa() == korva::pagamento::CaixaRecusa::Erro    ? mtError
                   : r.Caixa() == korva::pagamento::CaixaRecusa::Aviso ? mtWarning
                                                                       : mtInformation,
                   {mbOK});
        LimpaCamposTitulo();
        platform::Abort();
    }
}

// Opens the full data used to calculate one title, as of the payment's base date and for its
// company, branch and currency. An empty result means the title cannot be used here.
std::unique_ptr<platform::db::Query> TF_Pagamento_Titulo_Novo_Baixa_Detalhe::AbreTitulo(qint64 titulo)
{
    return korva::sql::Abre(korva::pagamento::SQLTituloBaixa(),
                            {{"SEQUENCIAL_TITULO_PAGAR", titulo},
                             {"DATA_BASE", janela_->DateEdit3->Date()},
                             {"EMPRESA", janela_->EmpresaFiltro()},
                             {"LOCAL", janela_->EmpresaLocal()},
                             {"CODIGO_INDICE", qint64(janela_->edtIndice->Value())}});
}

// Turns the title found into the current line: checks parameters, duplicates and compatibility
// with the payment, calculates the amounts and writes them. Refusals are thrown as RecusaBaixa and
// turned into messages by Edt_CriterioExit, which also clears the title fields.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::PreencheTitulo(platform::db::Query& t)
{
    using namespace korva::pagamento;
    const QDate dataBase = janela_->DateEdit3->Date();
    const qint64 titulo = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsLargeInt();
    AtualizaMoeda(titulo, t.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt());
    janela_->indice_titulo = int(t.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt());
    const auto parametros = LeParametrosBaixa(janela_->EmpresaLocal());
    if (!parametros)
        throw RecusaBaixa(CaixaRecusa::Aviso,
                          QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!"));

    const QString numeroTitulo = t.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString();
    const QString favorecido = t.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    auto& linha = Linha();
    if (linha.State() == DataSetState::Browse)
        linha.Edit();
    linha.FieldByName(QStringLiteral("DESCRICAO_TITULO"))->SetAsString(favorecido);
    linha.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->SetValue(t.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->Value());
    // The same title may appear only once in a payment, so the transaction's temporary rows are
    // searched for its key before anything is calculated.
    if (korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.temp_transacao_titulo_pagar "
                                          "WHERE id_transacao_pagamento = :transacao AND sequencial_titulo_pagar = :titulo"),
                           {{"transacao", janela_->seqTransacaoPag}, {"titulo", titulo}}))
        throw RecusaBaixa(CaixaRecusa::Erro, QStringLiteral("O Título Nº ") + numeroTitulo +
                                                 QStringLiteral(" para o Favorecido ") + favorecido +
                                                 QStringLiteral(" já existe nesta Liquidação! "));

    // The same refusals as the write-off start, against the payment's supplier and currency.
    TituloBaixa novo;
    novo.chave = titulo;
    novo.numero = numeroTitulo;
    novo.empresa = t.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsLargeInt();
    novo.indice = janela_->indice_titulo;
    novo.cgcFornecedor = t.FieldByName(QStringLiteral("CGC_FORNECEDOR"))->AsString();
    novo.fornecedor = t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsLargeInt();
    novo.origem = t.FieldByName(QStringLiteral("ORIGEM"))->AsString();
    // The payment is represented by a copy of the new title in which only tax id, currency and
    // supplier are replaced by those of the payment. The pair passed to RecusaTitulos thus differs
    // in nothing but these three, and a refusal can only come from them or from the title itself.
    TituloBaixa pagamento = novo;
    pagamento.cgcFornecedor = v_cgc_fornecedor;
    pagamento.indice = qint64(v_codigo_indice);
    pagamento.fornecedor = qint64(v_codigoFornecedorAnterior);
    const bool pais5860 = korva::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toString() == QLatin1String("5860");
    const QString tipo = janela_->Q_Tipo_Baixa.Active() && !janela_->Q_Tipo_Baixa.IsEmpty()
                             ? janela_->Q_Tipo_Baixa.FieldByName(QStringLiteral("TIPO"))->AsString().trimmed()
                             : QString();
    RecusaTitulos({pagamento, novo}, pais5860, tipo,
                  korva::RetornaConfig(QStringLiteral("obrigatorio_banco_pagar")).toInt() == 1);
    janela_->codigo_fornecedor = novo.fornecedor;

    auto valor = [&t](const char* campo) {
        const auto* f = t.FieldByName(QLatin1String(campo));
        return f->IsNull() ? Decimal(0) : f->AsDecimal();
    };
    // A missing date stays distinguishable from a real one, while a missing amount is read as 0 by
    // the lambda above.
    auto data = [&t](const char* campo) -> std::optional<QDate> {
        const auto* f = t.FieldByName(QLatin1String(campo));
        return f->IsNull() ? std::nullopt : std::optional<QDate>(f->AsDateTime().date());
    };
    const auto* fechamento = t.FieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO"));
    const std::optional<Decimal> cambio =
        fechamento->IsNull() ? std::nullopt : std::optional<Decimal>(fechamento->AsDecimal());
    const qint64 conta = janela_->indice_conta_default;
    // Rate from the given currency to the paying account's at the base date, with the title's
    // closed exchange value passed along when it has one. 1 is used when no rate is found, which
    // leaves amounts unchanged.
    auto taxaDe = [&](qint64 moeda) {
        return ConversaoMoedas(cambio, moeda, conta, dataBase).value_or(Decimal(1));
    };
    const Decimal taxa = taxaDe(janela_->indice_titulo);
    EncargosTitulo e;
    e.valorAberto = valor("VALOR_ABERTO");
    e.valor = valor("VALOR");
    e.taxaValor = taxa;
    // The open amount carries its own currency code, which need not be the title's, so its rate is
    // looked up separately.
    e.taxaAberto = taxaDe(t.FieldByName(QStringLiteral("INDICE_VLR_ABERTO"))->AsLargeInt());
    e.despesas = valor("DESPESAS");
    e.juros = valor("VALOR_JUROS");
    e.multa = valor("MULTA");
    e.diasAtraso = t.FieldByName(QStringLiteral("DIAS_ATRASO"))->AsInteger();
    e.mora = valor("VALOR_MORA");
    e.abatimento = valor("ABATIMENTO");
    e.descontoDiario = valor("DESCONTO_DIARIO");
    e.taxaBoleto = valor("TAXA_BOLETO");
    e.dataDesconto = data("DATA_DESCONTO");
    e.tipoDesconto = t.FieldByName(QStringLiteral("TIPO_DESCONTO"))->AsString();
    e.desconto = valor("DESCONTO");
    e.vencimentoOriginal = data("DATA_VENCIMENTO_ORIGINAL");
    const ValoresBaixa v = CalculaValoresBaixa(e, parametros->flags, dataBase);

    // Filter that B_GravaClick appends to the list's SQL. v_filtro_titulo_pagar has to be empty or
    // end in a comma: with "10,11," and title 12 the condition reads IN ( 10,11,12 ).
    v_titulo_pagar = QStringLiteral(" AND TTP.SEQUENCIAL_TITULO_PAGAR IN ( ") + v_filtro_titulo_pagar +
                     QString::number(titulo) + QStringLiteral(" )");
    if (linha.State() == DataSetState::Browse)
        linha.Edit();
    linha.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsInteger(titulo);
    linha.FieldByName(QStringLiteral("NUMERO_TITULO"))->SetAsString(novo.numero);
    linha.FieldByName(QStringLiteral("CODIGO_ESPECIE"))->SetAsString(t.FieldByName(QStringLiteral("CODIGO_ESPECIE"))->AsString());
    linha.FieldByName(QStringLiteral("CODIGO_INDICE"))->SetAsInteger(janela_->indice_titulo);
    linha.FieldByName(QStringLiteral("VALOR"))->SetAsDecimal(e.valor);
    // The title's value in its own currency's mask.
    linha.FieldByName(QStringLiteral("VALOR"))->DisplayFormat = t.FieldByName(QStringLiteral("MASCARA"))->AsString();
    linha.FieldByName(QStringLiteral("VALOR_BRUTO"))->SetAsDecimal(v.bruto);
    linha.FieldByName(QStringLiteral("VALOR_BRUTO2"))->SetAsDecimal(v.bruto);
    linha.FieldByName(QStringLiteral("ACRESCIMO1"))->SetAsDecimal(v.acrescimo1);
    linha.FieldByName(QStringLiteral("ACRESCIMO2"))->SetAsDecimal(v.acrescimo2);
    linha.FieldByName(QStringLiteral("DESCONTO1"))->SetAsDecimal(v.desconto1);
    linha.FieldByName(QStringLiteral("DESCONTO2"))->SetAsDecimal(v.desconto2);
    linha.FieldByName(QStringLiteral("VALOR_LIQUIDO"))->SetAsDecimal(v.Liquido());
    // Each value that is not 0 keeps its default account.
    const Decimal valores[4] = {v.acrescimo1, v.acrescimo2, v.desconto1, v.desconto2};
    const double padroes[4] = {v_conta_acrescimo1, v_conta_acrescimo2, v_conta_desconto1, v_conta_desconto2};
    for (int i = 0; i < 4; ++i) {
        // Unlike Atualiza_Valor, this replaces whatever account was in the row, because the line
        // now belongs to a different title.
        linha.FieldByName(QLatin1String(kContas[i]))->SetValue(valores[i].IsZero() ? QVariant() : QVariant(NumeroConta(padroes[i])));
        AtualizaDescricaoConta(i);
    }
    const QVariant codigoTipo = janela_->Q_Tipo_Baixa.Active() && !janela_->Q_Tipo_Baixa.IsEmpty()
                                    ? janela_->Q_Tipo_Baixa.FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA"))->Value()
                                    : QVariant();
    linha.FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA"))->SetValue(codigoTipo);
    linha.FieldByName(QStringLiteral("DATA"))->SetAsDateTime(QDateTime(dataBase, QTime(0, 0)));
    linha.FieldByName(QStringLiteral("MOEDA_PAGAMENTO"))->SetAsInteger(conta);
    linha.FieldByName(QStringLiteral("VALOR_COTACAO"))->SetAsDecimal(taxa);
    // Holds the same calculated gross as VALOR_BRUTO, so DBEdit6Exit sees a difference only once
    // the user changes the gross amount.
    linha.FieldByName(QStringLiteral("VALOR_ABERTO"))->SetAsDecimal(v.bruto);
    linha.Post();
    // From here on B_GravaClick knows that a title was added and that the list has to be opened
    // again with it.
    SetTag(9);
    MostraTextos();
    // The row was posted with the calculated values; it goes back to edit state so the user can
    // adjust them before saving.
    linha.Edit();
}
