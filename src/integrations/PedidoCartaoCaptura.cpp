/*
 * Captures the card pre-authorisation of one order, talking to the user through dialogs. It
 * queries the payment at the checkout first, then reads the order's latest transaction row and
 * stops with a message unless the row exists, its status allows capture and it has not expired.
 * Only after the user says yes is the capture requested, through the same checkout object.
 */
#include "src/integrations/PedidoCartaoCaptura.h"

#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/integrations/CheckoutCartao.h"

namespace korva::integracoes {

using namespace platform::ui;

void CapturaPedidoCartao(qint64 sequencialPedido)
{
    TCieloCheckout checkout;
    QString retorno;
    const QString consulta = checkout.ConsultarPagamentoCheckoutOrderNumber(QString::number(sequencialPedido), retorno);
    // Any text other than "OK" is the error itself and is shown as it stands.
    if (consulta != u"OK") {
        MessageDlg(consulta, mtError, mbOK);
        return;
    }
    platform::db::Query historico(&BancoCompartilhado());
    // The highest id is the latest transaction, and older ones are ignored. Expiry is judged by
    // the database clock, not the workstation's; a null expiry fails the comparison and gives
    // VIGENTE 0, so it counts as expired.
    historico.SQL().SetText(QStringLiteral(R"SQL(SELECT STATUS, VALOR, TO_CHAR(VIGENCIA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI') VIGENCIA,
       CASE WHEN VIGENCIA_AUTORIZACAO >= korva.agora() THEN 1 ELSE 0 END VIGENTE
  FROM KORVA_VEN.HISTORICO_TRANSACAO_CARTAO
 WHERE SEQUENCIAL_PEDIDO = :PEDIDO
 ORDER BY ID_HISTORICO_TRANSACAO_CARTAO DESC LIMIT 1)SQL"));
    historico.ParamByName(QStringLiteral("PEDIDO"))->SetAsInteger(sequencialPedido);
    historico.Open();
    if (historico.IsEmpty()) {
        MessageDlg(QStringLiteral("O pedido %1 não tem transação de cartão.").arg(sequencialPedido), mtWarning, mbOK);
        return;
    }
    const int status = historico.FieldByName("STATUS")->AsInteger();
    // Only codes 2 and 7 go on to capture; the message shows the code that stopped it.
    if (status != 2 && status != 7) {
        MessageDlg(QStringLiteral("A pré-autorização do pedido %1 não está autorizada (situação %2).")
                       .arg(sequencialPedido)
                       .arg(status),
                   mtWarning, mbOK);
        return;
    }
    if (historico.FieldByName("VIGENTE")->AsInteger() != 1) {
        MessageDlg(QStringLiteral("A pré-autorização do pedido %1 venceu em %2.")
                       .arg(sequencialPedido)
                       .arg(historico.FieldByName("VIGENCIA")->AsString()),
                   mtWarning, mbOK);
        return;
    }
    // Closing the dialog counts as a no, since only mrYes goes on.
    if (MessageDlg(QStringLiteral("Pré-autorização de R$ %1 válida até %2. Deseja capturar a transação?")
                       .arg(korva::FormatFloat(QStringLiteral(",0.00"), historico.FieldByName("VALOR")->AsDecimal()),
                            historico.FieldByName("VIGENCIA")->AsString()),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    const QString captura = checkout.CapturarTransacao(QString::number(sequencialPedido), retorno);
    if (captura != u"OK")
        MessageDlg(captura, mtError, mbOK);
    else
        MessageDlg(QStringLiteral("Transação capturada."), mtInformation, mbOK);
}

}  // namespace korva::integracoes
