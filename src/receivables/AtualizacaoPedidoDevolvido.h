#pragma once

#include <QString>

#include <optional>

namespace platform::db {
class Database;
class DataSet;
}  // namespace platform::db

// Page 0 of the returns wizard: the return row and the returned order's items.
namespace korva::devolucao {

struct DevolucaoPedido {
    double sequencialPedido = 0;
    double sequencialNotaSaida = 0;
    double codigoMotivo = 0;
    QString tipoDevolucao;
    double pedidoAbatimento = 0;  // 0: none (sent as null)
};

// The main order and first invoice of a grouped order's distribution (none:
// the order was not invoiced through one with titles).
struct PedidoAgrupado {
    double sequencialPedido = 0;
    double sequencialNotaSaida = 0;
};
std::optional<PedidoAgrupado> LePedidoAgrupado(platform::db::Database& banco, double sequencialPedido);

// The invoice the return row names: a grouped order's first distribution
// invoice, else the returned one.
double NotaDaDevolucao(double notaDevolvida, bool agrupado, const std::optional<PedidoAgrupado>& grupo);

// INCLUI_DEVOLUCAO, then ATUALIZA_PEDIDO for every returned item from the
// first, in one transaction: a failure anywhere leaves nothing written and
// goes on. Returns the new return row's key; the items' cursor ends on the
// first row.
double AtualizaPedidoDevolvido(platform::db::Database& banco, const DevolucaoPedido& devolucao,
                               platform::db::DataSet& itens);

}  // namespace korva::devolucao
