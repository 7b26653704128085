#pragma once

#include <QString>

// Sending a load list's orders to the traceability service, order by order,
// and what a failure leaves: the remittance pending and a notice for the
// configured recipient.
namespace korva::integracoes::rastreabilidade {

// Nothing when the company does not integrate. A missing endpoint, user,
// password or recipient raises its message before anything is written. Any
// later failure sets the remittance pending, records the notice and raises
// "Falha no envio do XML. Erro: " with its reason; the orders after it are
// not sent. Mensagem, when not empty, stands for an already stored text of
// orders that have one.
void EnviaRomaneioSafeTrace(QString& Mensagem, bool Grava, double CodigoEmpresa, double SequencialRomaneio);

// Sends the stored text of the order (when it belongs to the load list and
// its own customer is active), read on a connection of its own, and returns
// the replies joined by ", " (empty when there was nothing to send). A reply
// left empty by the service raises.
QString EnviaXMLPedidoSafeTrace(const QString& URL, const QString& Usuario, const QString& Senha,
                                double SequencialRomaneio, double SequencialPedido);

}  // namespace korva::integracoes::rastreabilidade
