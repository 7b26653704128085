/*
 * Decides whether orders may be bound to a romaneio, either one order at a time with a query per
 * check, or for a whole route with one query whose answers are judged later in memory. Both ways
 * share the refusal texts and one helper that writes the red line. For many orders,
 * SituacaoPedidosRota comes first and each entry of its map then goes to PedidoRecusado, which
 * needs no database.
 */
#include "src/integrations/trips/ChecagemPedidoRota.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

#include <QStringList>

namespace korva::integracoes::viagens {

namespace {

const char* const kLinhaOutraEmpresa = "Pedido não é da empresa corrente";
const char* const kLinhaVinculado = "Pedido já está vinculado a um romaneio";
const char* const kLinhaCancelado = "Pedido cancelado";

// Whether the order of the company satisfies the condition (over P, the order).
bool Existe(const char* condicao, double codigoEmpresa, double sequencialPedido)
{
    platform::db::Query q(&BancoCompartilhado());
    // The condition is joined in as SQL text, so it must be a literal of this file; the order and
    // company go in as parameters.
    q.SQL().SetText(QStringLiteral("SELECT 1 FROM KORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO "
                                   "AND P.CODIGO_EMPRESA = :EMPRESA AND ")
                    + QString::fromUtf8(condicao));
    q.ParamByName("PEDIDO")->SetAsFloat(sequencialPedido);
    q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    q.Open();
    return !q.IsEmpty();
}

bool Recusa(const SessaoMonitoramento& s, bool recusado, const char* linha)
{
    if (recusado)
        s.Linha(QString::fromUtf8(linha), CorLinha::Vermelho);
    return recusado;
}

}  // namespace

bool PedidoOutraEmpresa(const SessaoMonitoramento& s, double codigoEmpresa, double sequencialPedido)
{
    // "TRUE" leaves only the order and company tests, so no row means the company has no such
    // order.
    return Recusa(s, !Existe("TRUE", codigoEmpresa, sequencialPedido), kLinhaOutraEmpresa);
}

bool PedidoVinculadoRomaneio(const SessaoMonitoramento& s, double codigoEmpresa, double sequencialPedido)
{
    // An order missing from the company gives no row and is not refused here; PedidoOutraEmpresa
    // is the check that catches it. PedidoCancelado behaves the same way.
    return Recusa(s,
                  Existe("EXISTS (SELECT 1 FROM KORVA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO)",
                         codigoEmpresa, sequencialPedido),
                  kLinhaVinculado);
}

bool PedidoCancelado(const SessaoMonitoramento& s, double codigoEmpresa, double sequencialPedido)
{
    return Recusa(s, Existe("P.SITUACAO IN ('C', 'R')", codigoEmpresa, sequencialPedido), kLinhaCancelado);
}

std::map<qint64, SituacaoPedidoRota> SituacaoPedidosRota(double codigoEmpresa, const std::vector<qint64>& pedidos)
{
    std::map<qint64, SituacaoPedidoRota> situacoes;
    if (pedidos.empty())
        return situacoes;
    QStringList lista;
    for (const qint64 pedido : pedidos) {
        lista << QString::number(pedido);
        // Every order asked for gets an entry with its flags false, so one without a row would be
        // refused as another company's. Repeated orders share one entry.
        situacoes[pedido] = {};
    }
    // The keys travel as one text value, split on the server.
    platform::db::Query q(&BancoCompartilhado());
    // The left join keeps keys that match no order. For "10,10,20" with 20 belonging to another
    // company, two rows come back, and 20 has all three flags false.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT K.PEDIDO,
       BOOL_OR(P.SEQUENCIAL_PEDIDO IS NOT NULL) AS DA_EMPRESA,
       BOOL_OR(EXISTS (SELECT 1 FROM KORVA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO)) AS VINCULADO,
       BOOL_OR(COALESCE(P.SITUACAO IN ('C', 'R'), FALSE)) AS CANCELADO
  FROM (SELECT DISTINCT CAST(X AS NUMERIC) AS PEDIDO FROM unnest(string_to_array(CAST(:PEDIDOS AS TEXT), ',')) X) K
  LEFT JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = K.PEDIDO AND P.CODIGO_EMPRESA = :EMPRESA
 GROUP BY K.PEDIDO)SQL"));
    q.ParamByName("PEDIDOS")->SetAsString(lista.join(QLatin1Char(',')));
    q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        SituacaoPedidoRota& s = situacoes[q.FieldByName("PEDIDO")->AsLargeInt()];
        s.daEmpresa = q.FieldByName("DA_EMPRESA")->AsBoolean();
        s.vinculado = q.FieldByName("VINCULADO")->AsBoolean();
        s.cancelado = q.FieldByName("CANCELADO")->AsBoolean();
    }
    return situacoes;
}

bool PedidoRecusado(const SessaoMonitoramento& s, const SituacaoPedidoRota& situacao)
{
    // The || stops at the first refusal, so an order gets one red line at most.
    return Recusa(s, !situacao.daEmpresa, kLinhaOutraEmpresa) || Recusa(s, situacao.vinculado, kLinhaVinculado)
           || Recusa(s, situacao.cancelado, kLinhaCancelado);
}

}  // namespace korva::integracoes::viagens
