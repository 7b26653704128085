#pragma once

#include "src/edocs/RegrasEDocCancelamento.h"

#include <QString>

// What the e-document cancellation dialog reads: the company's reception
// settings, the closed receptions, the destination orders and the lookups.
namespace korva::edoc::cancelamento {

struct ParametrosRecepcao {
    bool exigeRecepcao = false;
    bool recepcaoAutomatica = false;
};
ParametrosRecepcao LeParametrosRecepcao(qint64 empresa);

// A closed reception ('N', with items) of the document's invoice, whose order
// has an item shipped by reader.
bool RecepcaoEncerrada(qint64 recepcao, qint64 empresa, qint64 notaSaida);

PedidoDestino LePedidoDestino(qint64 pedido, qint64 empresa);
int ExpedidoPedidoAtual(qint64 pedido, qint64 empresa);

// The lookups' statements (word-search style; bound :EMPRESA, :NOTA).
QString SQLPesquisaRecepcao();
QString SQLPesquisaPedidoDestino();

}  // namespace korva::edoc::cancelamento
