/*
 * Asks the user for a record key and runs an integration on it: the e-mail notice of a
 * receivable's boleto, or the capture of an order's card pre-authorization. Both entry points get
 * the key from one prompt helper and end quietly when it returns 0. The card path has a fixed
 * order: query the payment, read the newest history row, ask the user, and only then capture.
 */
#include "host/windows/JanelasIntegracoes.h"

#include "host/host_api.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/integrations/api/CheckoutPedidos.h"
#include "src/integrations/notificacoes/NotificacaoBoleto.h"

#include <type_traits>

namespace korva::janelas_hospedeiro {

using namespace platform::ui;

namespace {

// A key typed by the user; 0 when cancelled or not a number.
qint64 PedeChave(const QString& titulo, const QString& pergunta)
{
    QString texto;
    if (!InputQuery(titulo, pergunta, texto))
        return 0;
    bool numero = false;
    const qint64 chave = texto.trimmed().toLongLong(&numero);
    // "12a" fails the conversion, while "0" and "-5" convert but are refused here, which keeps 0
    // free to mean "no key" for the callers.
    if (!numero || chave <= 0) {
        MessageDlg(QStringLiteral("Informe uma chave numérica."), mtWarning, mbOK);
        return 0;
    }
    return chave;
}

}  // namespace

void AbreNotificacaoBoletoTitulo(void* /*reserved*/, bool /*Modal*/)
{
    const qint64 titulo = PedeChave(QStringLiteral("Boleto por e-mail"), QStringLiteral("Título a receber (chave):"));
    if (titulo > 0)
        integracoes::notificacao::NotificaBoletoTitulo(titulo);
}

void AbrePedidosCartao(void* /*reserved*/, bool /*Modal*/)
{
    const qint64 pedido = PedeChave(QStringLiteral("Pedidos com cartão"), QStringLiteral("Pedido de venda (chave):"));
    if (pedido <= 0)
        return;
    auto& checkout = integracoes::CheckoutPedidosRegistrado();
    QString retorno;
    // The answer is either the literal OK or a text shown to the user as the error. The history is
    // read only after an OK.
    const QString consulta = checkout.ConsultarPagamentoCheckoutOrderNumber(QString::number(pedido), retorno);
    if (consulta != u"OK") {
        MessageDlg(consulta, mtError, mbOK);
        return;
    }
    platform::db::Query historico(&BancoCompartilhado());
    // An order can have several history rows; the one with the highest ID decides the status,
    // amount and expiry used below.
    historico.SQL().SetText(QStringLiteral(R"SQL(SELECT STATUS, VALOR, TO_CHAR(VIGENCIA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI') VIGENCIA
  FROM KORVA_VEN.HISTORICO_TRANSACAO_CARTAO
 WHERE SEQUENCIAL_PEDIDO = :PEDIDO
 ORDER BY ID_HISTORICO_TRANSACAO_CARTAO DESC LIMIT 1)SQL"));
    historico.ParamByName(QStringLiteral("PEDIDO"))->SetAsInteger(pedido);
    historico.Open();
    if (historico.IsEmpty()) {
        MessageDlg(QStringLiteral("O pedido não tem transação de cartão."), mtWarning, mbOK);
        return;
    }
    const int status = historico.FieldByName("STATUS")->AsInteger();
    if (status != 2 && status != 7) {
        MessageDlg(QStringLiteral("A pré-autorização do pedido não está autorizada (situação %1).").arg(status),
                   mtWarning, mbOK);
        return;
    }
    // Any answer other than Yes leaves the transaction uncaptured.
    if (MessageDlg(QStringLiteral("Pré-autorização de %1 válida até %2. Deseja capturar a transação?")
                       .arg(historico.FieldByName("VALOR")->AsString(), historico.FieldByName("VIGENCIA")->AsString()),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    const QString captura = checkout.CapturarTransacao(QString::number(pedido), retorno);
    if (captura != u"OK")
        MessageDlg(captura, mtError, mbOK);
    else
        MessageDlg(QStringLiteral("Transação capturada."), mtInformation, mbOK);
}

// A changed signature stops the build here, since the host's form table holds these functions by
// pointer type.
static_assert(std::is_same_v<decltype(&AbreNotificacaoBoletoTitulo), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbrePedidosCartao), korva::host::FormExportFn>);

}  // namespace korva::janelas_hospedeiro
