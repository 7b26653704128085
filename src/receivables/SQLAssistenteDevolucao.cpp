/*
 * Supplies the returns wizard with its SQL texts; the functions hold no state and run nothing, and
 * the caller binds the named parameters. Two of the statements write: one calls the server's
 * package and one inserts a row. The look-up of orders and its check share one text, so an order
 * accepted by the check meets the look-up's conditions.
 */
#include "src/receivables/SQLAssistenteDevolucao.h"

namespace korva::devolucao {

// The bound order is matched against the distribution's items, while invoices and titles are
// sought for the distribution's own order. The joins are inner, so without an invoice there is no
// row.
QString SQLPedidoAgrupado()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #5123*/ d.sequencial_pedido, n.sequencial_nota_saida, n.nota_saida, n.valor_total
  FROM KORVA_VEN.DISTRIBUICAO_PEDIDO d, KORVA_VEN.ITEM_DISTRIBUICAO_PEDIDO ip, KORVA_MAT.NOTA_SAIDA n
 WHERE ip.id_distribuicao_pedido = d.id_distribuicao_pedido
   AND n.sequencial_pedido = d.sequencial_pedido
   AND ip.sequencial_pedido = :sequencial_pedido
   AND EXISTS (SELECT 1 FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER r
                WHERE r.sequencial_pedido = d.sequencial_pedido)
 ORDER BY n.sequencial_nota_saida)SQL");
}

// An order without a category gives no row, because the join is inner.
QString SQLVerificaCategoria()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #5123*/ c.descricao, c.operacao AS operacao_categoria
  FROM KORVA_VEN.PEDIDO p
  JOIN KORVA_VEN.CATEGORIA_PEDIDO c ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido
 WHERE p.sequencial_pedido = :SEQUENCIAL_PEDIDO)SQL");
}

// CALL passes the values by position, so their order must follow the procedure's signature.
QString SQLAtualizaPedido()
{
    return QStringLiteral(R"SQL(CALL pkg_devolucao_pedido.atualiza_pedido(:id_devolucao_pedido, :sequencial_pedido,
    :codigo_motivo_devolucao, :sequencial_produto, :tipo_devolucao, :desconto, :quantidade_devolvida,
    :sequencial_pedido_abatimento))SQL");
}

QString SQLDescricaoMotivo()
{
    return QStringLiteral(
        "SELECT DESCRICAO FROM KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :CODIGO");
}

// The quoted aliases keep their accents and capitals in the result's column names.
QString SQLPesquisaMotivo()
{
    return QStringLiteral(R"SQL(SELECT codigo_motivo_devolucao_venda "Código", descricao "Descrição"
  FROM KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA)SQL");
}

// EXISTS keeps one row per order, however many open titles it has. The text must end inside its
// WHERE clause, since SQLValidaPedido appends to it.
QString SQLPesquisaPedidoAbatimento()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #5123*/ p.sequencial_pedido "Pedido", p.codigo_empresa "Empresa",
       p.sequencial_romaneio "Romaneio", p.data_emissao "Emissão"
  FROM KORVA_VEN.PEDIDO p
 WHERE p.codigo_cliente = :codigo_cliente
   AND p.codigo_representante = :codigo_representante
   AND EXISTS (SELECT 1 FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER r
                 JOIN KORVA_FIN.TITULO_RECEBER t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
                WHERE r.sequencial_pedido = p.sequencial_pedido AND t.data_baixa IS NULL))SQL");
}

// Adds one more condition to the look-up; an ORDER BY at the end of that text would make this
// invalid. It needs the look-up's parameters bound as well.
QString SQLValidaPedido()
{
    return SQLPesquisaPedidoAbatimento() + QStringLiteral("\n   AND p.sequencial_pedido = :sequencial_pedido");
}

QString SQLRepresentantePedido()
{
    return QStringLiteral(
        "SELECT codigo_representante FROM KORVA_VEN.PEDIDO WHERE sequencial_pedido = :sequencial_pedido");
}

// The key comes from the sequence, so the caller binds only the return and the title payable.
QString SQLInsereDevolucaoPagar()
{
    return QStringLiteral(R"SQL(INSERT INTO KORVA_VEN.DEVOLUCAO_PEDIDO_PAGAR
  (ID_DEVOLUCAO_PEDIDO_PAGAR, ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_TITULO_PAGAR)
VALUES (nextval('korva_ven.sq_devolucao_pedido_pagar'), :ID_DEVOLUCAO_PEDIDO, :SEQUENCIAL_TITULO_PAGAR))SQL");
}

}  // namespace korva::devolucao
