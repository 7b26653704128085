/*
 * Builds the query texts for finding an order, its items, its boxes and the item that can take a
 * box, for either the local or the central side. Each text marks side-dependent tables as
 * {SCHEMA.OBJECT}, and NoLado swaps each mark for the name the given side uses. Names without
 * braces stay as written and are resolved in the database that runs the query. Values travel as
 * named parameters, which the caller must set before opening.
 */
#include "src/integrations/shipping/SQLExportacaoProdutosExpedidos.h"

namespace korva::integracoes::expedicao {

namespace {

// Every "{SCHEMA.OBJECT}" of the text named for the side.
QString NoLado(const BancoPedidos& lado, QString texto)
{
    qsizetype inicio;
    // Each pass replaces the first mark left, so the loop ends once no "{" remains; this relies on
    // every "{" having its "}" and on Nome returning names without braces. For "{KORVA_VEN.PEDIDO}
    // P", inicio is 0 and fim is 17: the 16 characters between go to Nome and 18 are replaced.
    while ((inicio = texto.indexOf(QLatin1Char('{'))) >= 0) {
        const qsizetype fim = texto.indexOf(QLatin1Char('}'), inicio);
        texto.replace(inicio, fim - inicio + 1, lado.Nome(texto.mid(inicio + 1, fim - inicio - 1)));
    }
    return texto;
}

}  // namespace

QString SQLLocalizaPedido(const BancoPedidos& lado, bool destino, bool filtraFaturado)
{
    QString sql = QStringLiteral("SELECT C.RAZAO_SOCIAL, P.CODIGO_EMPRESA\n"
                                 "  FROM {KORVA_VEN.PEDIDO} P\n"
                                 "  LEFT JOIN {KORVA_FIN.CLIENTE} C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                                 " WHERE P.SEQUENCIAL_PEDIDO = :pedido");
    // A destination order must be neither 'F' nor 'C', and filtraFaturado then has no effect.
    // COALESCE keeps orders with a null situation, which a bare comparison with null would drop.
    if (destino)
        sql += QStringLiteral("\n   AND COALESCE(P.SITUACAO, ' ') NOT IN ('F', 'C')");
    else if (filtraFaturado)
        sql += QStringLiteral("\n   AND COALESCE(P.SITUACAO, ' ') <> 'F'");
    return NoLado(lado, sql);
}

QString SQLItensPedido(const BancoPedidos& lado, bool externa)
{
    // The outer join finds an order without items; a code then matches nothing
    // but code 0 still finds the order.
    if (externa)
        return NoLado(lado, QStringLiteral(
                                "SELECT PR.DESCRICAO, IP.SEQUENCIAL_ITEM_PEDIDO\n"
                                "  FROM {KORVA_VEN.PEDIDO} P\n"
                                "  LEFT JOIN {KORVA_VEN.ITEM_PEDIDO} IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                                "  LEFT JOIN {KORVA_VEN.PRODUTO} PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                                " WHERE P.SEQUENCIAL_PEDIDO = :pedido\n"
                                "   AND (:codigo = '0' OR PR.CODIGO_PRODUTO = :codigo)\n"
                                " ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO"));
    // The inner joins give no row for an order without items, so an empty result does not tell
    // whether the order exists. Code '0' switches the product filter off.
    return NoLado(lado, QStringLiteral("SELECT PR.DESCRICAO, IP.SEQUENCIAL_ITEM_PEDIDO\n"
                                       "  FROM {KORVA_VEN.ITEM_PEDIDO} IP\n"
                                       "  JOIN {KORVA_VEN.PRODUTO} PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                                       " WHERE IP.SEQUENCIAL_PEDIDO = :pedido\n"
                                       "   AND (:codigo = '0' OR PR.CODIGO_PRODUTO = :codigo)\n"
                                       " ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO"));
}

QString SQLTemComposto(const BancoPedidos& lado)
{
    // The function has no braces and so runs in this database; for the central side the flag is
    // read from that side's table instead.
    const QString virtual_ = lado.Remoto()
                                 ? QStringLiteral("EXISTS (SELECT 1 FROM {KORVA_MAT.COMPOSICAO_VIRTUAL_MATERIAL} V\n"
                                                  "         WHERE V.CODIGO_MATERIAL = PR.CODIGO_MATERIAL AND V.VIRTUAL = 1)")
                                 : QStringLiteral("KORVA_MAT.COMPOSICAO_VIRTUAL(PR.CODIGO_MATERIAL) = 1");
    // The condition is put in before NoLado runs, because its remote form has a mark of its own to
    // be named. Either flag on a single item is enough.
    return NoLado(lado, QStringLiteral("SELECT 1 AS TEM\n"
                                       "  FROM {KORVA_VEN.ITEM_PEDIDO} IP\n"
                                       "  JOIN {KORVA_VEN.PRODUTO} PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                                       " WHERE IP.SEQUENCIAL_PEDIDO = :pedido\n"
                                       "   AND (COALESCE(PR.ROMANEIO_COMPOSICAO, 0) = 1 OR %1)\n"
                                       " LIMIT 1")
                            .arg(virtual_));
}

QString SQLTemSimilar(const BancoPedidos& lado)
{
    // An item counts whichever end of a group row its product is on. With a row pairing product 10
    // and replaced product 20, an order holding either one matches.
    return NoLado(lado, QStringLiteral("SELECT 1 AS TEM\n"
                                       "  FROM {KORVA_VEN.ITEM_PEDIDO} IP\n"
                                       " WHERE IP.SEQUENCIAL_PEDIDO = :pedido\n"
                                       "   AND EXISTS (SELECT 1 FROM {KORVA_VEN.GRUPO_PRODUTO} G\n"
                                       "                WHERE IP.SEQUENCIAL_PRODUTO IN (G.SEQUENCIAL_PRODUTO, G.PRODUTO_SUBSTITUIDO))\n"
                                       " LIMIT 1"));
}

// The code filter tests the product of the order item (PI), while the label shows the product in
// the box (PE), and the two can differ. Numeric codes of up to 8 digits are padded: TO_CHAR puts a
// blank before the digits for the sign, which SUBSTR from 2 removes, so 123 shows as 00000123.
// Longer or non-numeric codes stay as they are. A box whose product is not found keeps its row,
// with a null PRODUTO. MAX reduces several batch rows of one box number to a single SIF.
QString SQLListaCaixas(const BancoPedidos& lado)
{
    // The SIF is always read here: production batches are local.
    return NoLado(lado,
                  QStringLiteral(
                      "SELECT '%1' AS TIPO, L.ID_ITEM_PEDIDO_LOTE, L.SEQUENCIAL_ITEM_PEDIDO,\n"
                      "       L.NUMERO_CAIXA, L.SEQUENCIAL_PRODUTO,\n"
                      "       SUBSTR(CASE WHEN PE.CODIGO_PRODUTO ~ '^[0-9]+$' AND LENGTH(PE.CODIGO_PRODUTO) <= 8\n"
                      "                   THEN SUBSTR(TO_CHAR(CAST(PE.CODIGO_PRODUTO AS numeric), '00000000'), 2)\n"
                      "                   ELSE PE.CODIGO_PRODUTO END || ' - ' || COALESCE(PE.DESCRICAO, ''), 1, 250) AS PRODUTO,\n"
                      "       L.PESO, L.DATA_PRODUCAO, L.QUANTIDADE, IP.SEQUENCIAL_PRODUTO AS PRODUTO_PEDIDO,\n"
                      "       L.SEQUENCIAL_PRODUTO AS PRODUTO_EXPEDIDO,\n"
                      "       (SELECT MAX(COALESCE(IT.SIF, LE.CODIGO_SIF))\n"
                      "          FROM KORVA_PCP.LOTE_ENTRADA LE\n"
                      "          LEFT JOIN KORVA_PCP.ITEM_TABELA_PCP IT ON IT.ID_ITEM_TABELA_PCP = LE.ID_ITEM_TABELA_PCP\n"
                      "         WHERE LE.NUMERO_CAIXA = L.NUMERO_CAIXA) AS CODIGO_SIF\n"
                      "  FROM {KORVA_VEN.ITEM_PEDIDO_LOTE} L\n"
                      "  JOIN {KORVA_VEN.ITEM_PEDIDO} IP ON IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
                      "  JOIN {KORVA_VEN.PRODUTO} PI ON PI.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                      "  LEFT JOIN {KORVA_VEN.PRODUTO} PE ON PE.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
                      " WHERE IP.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
                      "   AND (:codigo_produto = '0' OR PI.CODIGO_PRODUTO = :codigo_produto)\n"
                      " ORDER BY L.NUMERO_CAIXA, L.ID_ITEM_PEDIDO_LOTE")
                      .arg(lado.Tipo()));
}

// The three branches cover the product itself, a component of the item's product, and a component
// of a component. If item 70 is product A, made of B, which is made of C, then boxes of A, B and C
// reach item 70 through the first, second and third branch. A deeper level finds nothing.
QString SQLItemDestino(const BancoPedidos& lado)
{
    // The :item limit is repeated in each branch so that a chosen item holds for all of them. The
    // result is sorted by key alone, so a direct match has no priority: with item 30 fitting by
    // composition and item 45 directly, 30 comes first.
    return NoLado(lado, QStringLiteral(
                            "SELECT DISTINCT SEQUENCIAL_ITEM_PEDIDO FROM (\n"
                            "SELECT IP.SEQUENCIAL_ITEM_PEDIDO FROM {KORVA_VEN.ITEM_PEDIDO} IP\n"
                            " WHERE IP.SEQUENCIAL_PEDIDO = :pedido AND IP.SEQUENCIAL_PRODUTO = :produto\n"
                            "   AND (:item = 0 OR IP.SEQUENCIAL_ITEM_PEDIDO = :item)\n"
                            "UNION\n"
                            "SELECT IP.SEQUENCIAL_ITEM_PEDIDO FROM {KORVA_VEN.ITEM_PEDIDO} IP\n"
                            "  JOIN {KORVA_VEN.COMPOSICAO} C ON C.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                            " WHERE IP.SEQUENCIAL_PEDIDO = :pedido AND C.SEQUENCIAL_PRODUTO_COMPOE = :produto\n"
                            "   AND (:item = 0 OR IP.SEQUENCIAL_ITEM_PEDIDO = :item)\n"
                            "UNION\n"
                            "SELECT IP.SEQUENCIAL_ITEM_PEDIDO FROM {KORVA_VEN.ITEM_PEDIDO} IP\n"
                            "  JOIN {KORVA_VEN.COMPOSICAO} C ON C.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                            "  JOIN {KORVA_VEN.COMPOSICAO} C2 ON C2.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_COMPOE\n"
                            " WHERE IP.SEQUENCIAL_PEDIDO = :pedido AND C2.SEQUENCIAL_PRODUTO_COMPOE = :produto\n"
                            "   AND (:item = 0 OR IP.SEQUENCIAL_ITEM_PEDIDO = :item)) D\n"
                            " ORDER BY SEQUENCIAL_ITEM_PEDIDO"));
}

}  // namespace korva::integracoes::expedicao
