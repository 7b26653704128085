#pragma once

#include <QString>

// The card checkout of a sales order: a payment link is made for the order,
// its payment followed, the authorised amount captured when the invoice is
// issued, or cancelled. Each operation reads the order, renews the API's
// token when it has run out, sends one request through a checkout
// connection of its own and writes the outcome into the order and its card
// history. Operations never raise: the result is "OK" or what went wrong.
namespace korva::integracoes {

class TCieloCheckout {
public:
    int TempoLimiteMs = 30000;

    QString CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno);
    QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno);
    QString CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno);

    // The value of the first member named `value` (without case, name
    // trimmed) met depth first, entering objects and the first element of
    // arrays; empty when none or when the text is not an object. Read as
    // ASCII; a text nested deeper than json::ProfundidadeMaxima raises
    // json::ErroRespostaProfunda.
    static QString getCamposJsonString(const QString& texto, const QString& value);
};

// The payment code of a status text, its ASCII letters upper-cased
// (1 pending, 2 paid, 3 denied, 4 expired, 5 cancelled, 6 not finished,
// 7 authorised, 8 chargeback, 0 anything else).
int RetornaCodigoStatus(const QString& status);

}  // namespace korva::integracoes
