/*
 * Writes the bank movement of one cheque against a credit, from a dialog whose row lives in the
 * caller's dataset. Showing the window installs the write as the base dialog's commit hook, and
 * Grava checks the movement date before the base save may reach that hook. The row's update status
 * then decides between a complete new record and a change of ledger accounts, while Tag decides
 * whether a new record also gets its link to the credit.
 */
#include "src/settlement/U_Identificacao_Credito_Cheque.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/data/DBEdit.h"
#include "src/settlement/RegrasDialogosIdentificacaoCredito.h"
#include "src/settlement/VerificacaoDataMovimentoCheque.h"

#include <QLabel>

using platform::Decimal;
namespace credito = korva::liquidacao::credito;

TF_Identificacao_Credito_Cheque* F_Identificacao_Credito_Cheque = nullptr;

TF_Identificacao_Credito_Cheque::TF_Identificacao_Credito_Cheque(QObject* owner)
    : TF_Identificacao_Credito_Valores(owner, true)
{
    SetName(QStringLiteral("F_Identificacao_Credito_Cheque"));
    SetCaption(QStringLiteral("Detalhes Identificação Crédito Cheques"));
    // The quotation of the base dialog is not used for cheques: label and edit are hidden, and the
    // edit is detached from its field.
    Lbl_Cotacao->setVisible(false);
    DBEdit_Cotacao->setVisible(false);
    DBEdit_Cotacao->SetDataField(QString());
    F_Identificacao_Credito_Cheque = this;
}

TF_Identificacao_Credito_Cheque::~TF_Identificacao_Credito_Cheque()
{
    // A newer dialog may have taken over the global pointer, so this one clears it only if it is
    // still the one registered.
    if (F_Identificacao_Credito_Cheque == this)
        F_Identificacao_Credito_Cheque = nullptr;
}

void TF_Identificacao_Credito_Cheque::FormShow()
{
    OnCommit = [this](bool exclusao) { GravaIdentificacaoCheque(exclusao); };
    TF_Identificacao_Credito_Valores::FormShow();
    Atualiza_Valor();
}

void TF_Identificacao_Credito_Cheque::B_GravaClick()
{
    FechaValoresDaLinha();
    auto& linha = Linha();
    QDate data = linha.FieldByName(QStringLiteral("DATA"))->AsDateTime().date();
    const QDate antes = data;
    // The check takes the date as a variable it may change, hence the copy in antes to compare
    // with afterwards.
    const bool aceita = credito::VerificaDataMovimentoCheque(
        linha.FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE"))->AsLargeInt(), data, this);
    // This stands before the refusal, so a date changed by the check reaches the row even when the
    // save stops.
    if (data != antes && data.isValid())
        linha.FieldByName(QStringLiteral("DATA"))->SetAsDateTime(QDateTime(data, QTime(0, 0)));
    if (!aceita) {
        platform::ui::MessageDlg(QStringLiteral("Data do movimento inválida. Baixa não efetuada."), platform::ui::mtError,
                                 {platform::ui::mbOK});
        return;
    }
    TF_Identificacao_Credito_Valores::B_GravaClick();
}

void TF_Identificacao_Credito_Cheque::B_SairClick()
{
    TF_Identificacao_Credito_Valores::B_SairClick();
    SetTag(0);
}

void TF_Identificacao_Credito_Cheque::GravaIdentificacaoCheque(bool exclusao)
{
    // Nothing is written on a deletion; the detail window removes an identified cheque through
    // ExcluiChequeIdentificado.
    if (exclusao)
        return;
    const auto& linha = Linha();
    // The order is fixed: 0 and 1 are the surcharges, 2 and 3 the discounts. Both the change and
    // the insertion below rely on it.
    const std::array<std::optional<qint64>, 4> contas = {
        CodigoDe(linha, "CONTA_ACRESCIMO1"), CodigoDe(linha, "CONTA_ACRESCIMO2"), CodigoDe(linha, "CONTA_DESCONTO1"),
        CodigoDe(linha, "CONTA_DESCONTO2")};
    const qint64 cheque = linha.FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE"))->AsLargeInt();
    const qint64 movimento = linha.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))->AsLargeInt();
    if (linha.GetUpdateStatus() != platform::db::UpdateStatus::Inserted) {
        credito::sql::AlteraContasChequeIdentificado(movimento, cheque, contas);
        return;
    }
    // Starts from the caller's Cheque so that what it set there, such as tipoBaixa, survives; the
    // row's values then go on top.
    credito::sql::ChequeIdentificado c = Cheque;
    c.credito = Credito;
    c.movimento = movimento;
    c.cheque = cheque;
    c.data = linha.FieldByName(QStringLiteral("DATA"))->AsDateTime().date();
    c.valores.bruto = ValorDe(linha, "VALOR_BRUTO");
    c.valores.liquido = ValorDe(linha, "VALOR_LIQUIDO");
    c.valores.acrescimo1 = ValorDe(linha, "ACRESCIMO1");
    c.valores.acrescimo2 = ValorDe(linha, "ACRESCIMO2");
    c.valores.desconto1 = ValorDe(linha, "DESCONTO1");
    c.valores.desconto2 = ValorDe(linha, "DESCONTO2");
    c.contaAcrescimo1 = contas[0];
    c.contaAcrescimo2 = contas[1];
    c.contaDesconto1 = contas[2];
    c.contaDesconto2 = contas[3];
    // Tag 0 links the movement here; Tag 1 leaves the link to its caller.
    c.vinculo = Tag() == 0;
    credito::sql::GravaChequeIdentificado(c);
    Gravou = true;
}
