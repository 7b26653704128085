/*
 * Reads what a cancellation must know about receptions and destination orders, and builds the two
 * lookup statements. RecepcaoEncerrada and SQLPesquisaRecepcao share one block of conditions, so a
 * reception offered by the lookup also passes the check for the same company and invoice while the
 * data stays unchanged. The destination order is summed up by a single query in LePedidoDestino.
 */
#include "src/edocs/SQLEDocCancelamento.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::edoc::cancelamento {

namespace {

// The closed receptions the cancellation accepts, for :EMPRESA and :NOTA.
const char* const RecepcoesAceitas = R"SQL(
  FROM korva_ven.recepcao_produto r
 WHERE r.tipo_recepcao = 'N'
   AND r.data_encerramento IS NOT NULL
   AND r.codigo_empresa = :EMPRESA
   AND r.sequencial_nota_saida = :NOTA
   AND EXISTS (SELECT 1 FROM korva_ven.item_recepcao_produto i WHERE i.id_recepcao_produto = r.id_recepcao_produto)
   AND EXISTS (SELECT 1
                 FROM korva_mat.nota_saida ns
                 JOIN korva_ven.item_pedido ip ON ip.sequencial_pedido = ns.sequencial_pedido
                WHERE ns.sequencial_nota_saida = r.sequencial_nota_saida
                  AND ip.modo_embarque = 'L'))SQL";

// Turns null into 0, which LePedidoDestino needs: max over no rows and a subquery without rows
// both give null.
int Inteiro(const QVariant& valor) { return valor.isValid() && !valor.isNull() ? valor.toInt() : 0; }

}  // namespace

ParametrosRecepcao LeParametrosRecepcao(qint64 empresa)
{
    auto q = sql::Abre(QStringLiteral("SELECT exige_recepcao_cancelamento, realiza_recepcao_auto "
                                      "FROM korva_ven.parametros WHERE codigo_empresa = :EMPRESA"),
                       {{"EMPRESA", empresa}});
    // A company without a parameter row gets the defaults, with both settings false.
    if (q->IsEmpty())
        return {};
    return {q->FieldByName("EXIGE_RECEPCAO_CANCELAMENTO")->AsInteger() == 1,
            q->FieldByName("REALIZA_RECEPCAO_AUTO")->AsInteger() == 1};
}

bool RecepcaoEncerrada(qint64 recepcao, qint64 empresa, qint64 notaSaida)
{
    // The shared text starts with a line break and ends inside its WHERE clause, so it can follow
    // SELECT 1 directly and take one more AND. A change to its ending must keep both uses valid.
    return sql::Existe(QStringLiteral("SELECT 1") + QString::fromUtf8(RecepcoesAceitas) +
                           QStringLiteral(" AND r.id_recepcao_produto = :RECEPCAO"),
                       {{"EMPRESA", empresa}, {"NOTA", notaSaida}, {"RECEPCAO", recepcao}});
}

// The outer query aggregates without GROUP BY, so it returns one row even when no order matches;
// that is why emptiness is not tested and total tells whether the order was found. The company and
// the situation 'A' limit only the outer query: the counts tied to :PEDIDO alone are filled in
// even when total is 0.
PedidoDestino LePedidoDestino(qint64 pedido, qint64 empresa)
{
    auto q = sql::Abre(QStringLiteral(R"SQL(
SELECT count(*) AS total, max(rom.expedido) AS expedido,
       (SELECT count(*)
          FROM korva_ven.pedido o
          JOIN korva_ven.item_pedido io ON io.sequencial_pedido = o.sequencial_pedido
          JOIN korva_ven.item_pedido_lote l ON l.sequencial_item_pedido = io.sequencial_item_pedido
         WHERE o.sequencial_romaneio = max(p.sequencial_romaneio)
           AND o.sequencial_pedido <> :PEDIDO) AS expedido_pedido,
       (SELECT count(*)
          FROM korva_ven.item_pedido ia
          JOIN korva_ven.item_pedido_lote la ON la.sequencial_item_pedido = ia.sequencial_item_pedido
         WHERE ia.sequencial_pedido = :PEDIDO) AS expedido_pedido_atual,
       (SELECT count(*)
          FROM korva_ven.item_pedido ig
         WHERE ig.sequencial_pedido = :PEDIDO
           AND EXISTS (SELECT 1 FROM korva_ven.grupo_produto g
                        WHERE g.sequencial_produto = ig.sequencial_produto
                           OR g.produto_substituido = ig.sequencial_produto)) AS itens_grupo,
       (SELECT CASE WHEN coalesce(pr.romaneio_composicao, 0) = 1 OR coalesce(m.composicao_virtual, 0) = 1
                    THEN 1 ELSE 0 END
          FROM korva_ven.item_pedido i1
          JOIN korva_ven.produto pr ON pr.sequencial_produto = i1.sequencial_produto
          LEFT JOIN korva_mat.material m ON m.codigo_material = pr.codigo_material
         WHERE i1.sequencial_pedido = :PEDIDO
         ORDER BY i1.sequencial_item_pedido
         LIMIT 1) AS primeiro_composicao
  FROM korva_ven.pedido p
  JOIN korva_ven.romaneio rom ON rom.sequencial_romaneio = p.sequencial_romaneio
 WHERE p.sequencial_pedido = :PEDIDO
   AND p.codigo_empresa = :EMPRESA
   AND p.situacao = 'A')SQL"),
                       {{"PEDIDO", pedido}, {"EMPRESA", empresa}});
    PedidoDestino d;
    d.total = Inteiro(q->FieldByName("TOTAL")->AsVariant());
    d.expedido = Inteiro(q->FieldByName("EXPEDIDO")->AsVariant());
    // Counts the lots of the other orders on the same load list: if order 50 shares its list with
    // order 51, which has 3 lots, this is 3. The list comes from the matched order, so without a
    // match there is nothing to count.
    d.expedidoPedido = d.total ? Inteiro(q->FieldByName("EXPEDIDO_PEDIDO")->AsVariant()) : 0;
    d.expedidoPedidoAtual = Inteiro(q->FieldByName("EXPEDIDO_PEDIDO_ATUAL")->AsVariant());
    // An item counts when its product is in a group, either as the product itself or as the one
    // substituted.
    d.itemGrupoProduto = Inteiro(q->FieldByName("ITENS_GRUPO")->AsVariant()) > 0;
    // Looks only at the item with the lowest number; an order without items gives null, hence
    // false.
    d.primeiroItemComposicao = Inteiro(q->FieldByName("PRIMEIRO_COMPOSICAO")->AsVariant()) == 1;
    return d;
}

int ExpedidoPedidoAtual(qint64 pedido, qint64 empresa)
{
    // Runs the whole summary for one number. That count depends on the order alone, so the company
    // does not change it.
    return LePedidoDestino(pedido, empresa).expedidoPedidoAtual;
}

QString SQLPesquisaRecepcao()
{
    // Wrapped, so the word search's clause goes after the ordered list.
    return QStringLiteral("SELECT * FROM (SELECT r.id_recepcao_produto AS \"Nº Recepção Física\", r.data_recepcao "
                          "AS \"Data Recepção\"") +
           QString::fromUtf8(RecepcoesAceitas) + QStringLiteral("\n ORDER BY r.id_recepcao_produto DESC) recepcoes");
}

QString SQLPesquisaPedidoDestino()
{
    // Leaves out orders that already have a lot on some item, and the inner join requires a load
    // list. Customer and entity are left joins, so an order lacking either is still listed, with
    // an empty name. The order by number is inside the wrapper, as in the reception lookup, and
    // only :EMPRESA is bound.
    return QStringLiteral(R"SQL(SELECT * FROM (SELECT p.sequencial_pedido AS "Nº Pedido Destino", p.codigo_cliente AS "Cliente",
       e.nome_fantasia AS "Nome Fantasia", p.data_emissao AS "Data Emissao"
  FROM korva_ven.pedido p
  JOIN korva_ven.romaneio rom ON rom.sequencial_romaneio = p.sequencial_romaneio
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
  LEFT JOIN korva_ven.entidade e ON e.id_entidade = c.id_entidade
 WHERE p.codigo_empresa = :EMPRESA
   AND p.situacao = 'A'
   AND NOT EXISTS (SELECT 1
                     FROM korva_ven.item_pedido i
                     JOIN korva_ven.item_pedido_lote l ON l.sequencial_item_pedido = i.sequencial_item_pedido
                    WHERE i.sequencial_pedido = p.sequencial_pedido)
 ORDER BY p.sequencial_pedido DESC) pedidos)SQL");
}

}  // namespace korva::edoc::cancelamento
