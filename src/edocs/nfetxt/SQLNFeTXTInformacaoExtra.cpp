/*
 * Assembles the extra information queries of outgoing invoices and of returns from two shared
 * pieces of SQL. kNota opens the nota CTE and leaves it unfinished: each function must add the
 * joins with the alias cat, the WHERE and the closing parenthesis. kGruposICMS then reads nota and
 * gives three columns without fixed names, which the surrounding query has to name. A column taken
 * from nota in kGruposICMS must therefore be selected in kNota, and a change to either piece
 * reaches all three functions.
 */
#include "src/edocs/nfetxt/SQLNFeTXTInformacaoExtra.h"

#include "src/edocs/nfetxt/SQLNFeTXTComum.h"

namespace korva::edoc::nfetxt {

namespace {

// Observations of the ICMS groups of the invoice's products (billed, loose
// and returned-to-supplier items) for its order category and recipient's state.
const char* kGruposICMS = R"SQL(
    SELECT 2, min(o.produto), o.observacao || '; '
      FROM nota n
      JOIN LATERAL (
             SELECT i.sequencial_produto AS produto FROM korva_ven.item_saida_produto i
              WHERE i.sequencial_nota_saida = n.sequencial_nota_saida
             UNION
             SELECT pr.sequencial_produto FROM korva_mat.item_nota_servico i
               JOIN korva_ven.produto pr ON pr.codigo_produto = i.codigo_produto::bigint::text
              WHERE i.sequencial_nota_saida = n.sequencial_nota_saida
             UNION
             SELECT pr.sequencial_produto FROM korva_mat.nota_devolucao nd
               JOIN korva_mat.item_nota_devolucao i ON i.sequencial_nota_devolucao = nd.sequencial_nota_devolucao
               JOIN korva_ven.produto pr ON pr.codigo_material = i.codigo_material
              WHERE nd.sequencial_nota_saida = n.sequencial_nota_saida) itens ON true
      JOIN korva_fis.grupo_icms_produto gp ON gp.sequencial_produto = itens.produto AND gp.uf = n.uf_destinatario
                                          AND gp.sequencial_categoria_pedido IS NOT DISTINCT FROM n.categoria
      JOIN korva_fis.grupo_icms g ON g.id_grupo_icms = gp.id_grupo_icms
      CROSS JOIN LATERAL (SELECT itens.produto, trim(g.observacao) AS observacao) o
     WHERE coalesce(trim(g.observacao), '') <> ''
     GROUP BY o.observacao)SQL";

// The invoice with its order category and its recipient's state.
const char* kNota = R"SQL(
WITH nota AS (
    SELECT ns.sequencial_nota_saida, cat.sequencial_categoria_pedido AS categoria, cat.venda_orgao_publico,
           cat.calcula_icms_sobre_frete, cat.categoria_serosa,
           coalesce(dc.uf, df.uf) AS uf_destinatario
      FROM korva_mat.nota_saida ns
      LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
      LEFT JOIN korva_ven.entidade dc ON dc.id_entidade = c.id_entidade
      LEFT JOIN korva_mat.nota_devolucao nd ON nd.sequencial_nota_saida = ns.sequencial_nota_saida
      LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = nd.codigo_fornecedor
      LEFT JOIN korva_ven.entidade df ON df.id_entidade = f.id_entidade)SQL";

}  // namespace

// A return to a supplier has no order category, but kNota still selects columns of cat, so the
// join is there with ON false and gives nulls. The ICMS groups are compared with IS NOT DISTINCT
// FROM, so a null category finds exactly the group rows without a category; a plain "=" would find
// none.
QString SQLInformacaoExtraDevolucaoEntrada()
{
    // partes(ordem, linha, texto) names the columns by position. linha is the lowest product of
    // each observation: if products 7 and 12 share a text and 9 has another, two rows come out, at
    // 7 and at 9.
    return QString::fromUtf8(kNota) + QStringLiteral(R"SQL(
      LEFT JOIN korva_ven.pedido pe ON false
      LEFT JOIN korva_ven.categoria_pedido cat ON false
     WHERE ns.sequencial_nota_saida = :SEQUENCIAL_NOTA AND ns.codigo_empresa = :CODIGO_EMPRESA AND :TPNF = '1')
SELECT texto FROM ()SQL") + QString::fromUtf8(kGruposICMS) + QStringLiteral(R"SQL(
) partes(ordem, linha, texto)
 ORDER BY ordem, linha)SQL");
}

// Here :SEQUENCIAL_NOTA is the incoming return, and the company is checked on it, while nota holds
// the sale invoices it returns, possibly several. An observation shared by several of them still
// comes out once, because the grouping is by its text.
QString SQLInformacaoExtraDevolucaoSaida()
{
    // IN does not repeat a sale invoice that the return lists twice, as a join would. Inside the
    // subquery dc is the customer return and hides the entity that kNota calls dc.
    return QString::fromUtf8(kNota) + QStringLiteral(R"SQL(
      LEFT JOIN korva_ven.pedido pe ON pe.sequencial_pedido = coalesce(ns.sequencial_pedido, ns.sequencial_pedido_faturado)
      LEFT JOIN korva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = pe.sequencial_categoria_pedido
     WHERE :TPNF = '0' AND ns.sequencial_nota_saida IN (
             SELECT dn.sequencial_nota_saida
               FROM korva_mat.nota_entrada ne
               JOIN korva_ven.devolucao_cliente dc ON dc.sequencial_nota_entrada = ne.sequencial_nota_entrada
               JOIN korva_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente = dc.id_devolucao_cliente
              WHERE ne.sequencial_nota_entrada = :SEQUENCIAL_NOTA AND ne.codigo_empresa = :CODIGO_EMPRESA))
SELECT texto FROM ()SQL") + QString::fromUtf8(kGruposICMS) + QStringLiteral(R"SQL(
) partes(ordem, linha, texto)
 ORDER BY ordem, linha)SQL");
}

// Three parts sorted by ordem 0, 1 and 2; inside the taxation lines linha is their id. A part
// without matching rows is simply absent, the public-bodies sum too, since its GROUP BY gives no
// row for an empty set.
QString SQLInformacaoExtraSaida()
{
    // A whole operation nature is shown without decimals, 5102 as "5102", and another with one,
    // 5102.5 as "5102.5". The WHERE lets only types 1, 3 and 4 through, so the ELSE of the tax
    // name means 4; a further type would need its own WHEN.
    QString s = QString::fromUtf8(kNota) + QStringLiteral(R"SQL(
      LEFT JOIN korva_ven.pedido pe ON pe.sequencial_pedido = coalesce(ns.sequencial_pedido, ns.sequencial_pedido_faturado)
      LEFT JOIN korva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = pe.sequencial_categoria_pedido
     WHERE ns.sequencial_nota_saida = :SEQUENCIAL_NOTA AND ns.codigo_empresa = :CODIGO_EMPRESA AND :TPNF = '1')
SELECT texto FROM (
    -- Sales to public bodies: the ICMS given off, each item's rounded to the cent.
    SELECT 0 AS ordem, 0::numeric AS linha,
           'VALOR DO ICMS DESCONTADO R$ ' || @ICMS_DESCONTADO AS texto
      FROM nota n
      JOIN korva_fis.tributacao_saida t ON t.sequencial_nota_saida = n.sequencial_nota_saida AND t.codigo_tipo_imposto = 1
     WHERE n.venda_orgao_publico = 1
     GROUP BY n.sequencial_nota_saida
    UNION ALL
    -- The taxation lines of type 1, unless the category reckons ICMS on the freight or is a casing one.
    SELECT 1, t.id_tributacao_saida,
           'Nat. Op.: ' || CASE WHEN t.codigo_natureza_operacao = trunc(t.codigo_natureza_operacao)
                                THEN t.codigo_natureza_operacao::bigint::text
                                ELSE to_char(t.codigo_natureza_operacao, 'FM99999990.0') END
           || ' Base Calc. Prod.: ' || @BASE
           || ' Valor ' || CASE t.codigo_tipo_imposto WHEN 1 THEN 'ICMS' WHEN 3 THEN 'PIS' ELSE 'COFINS' END
           || ' Prod.: ' || @VALOR || ' Aliq.: ' || @ALIQUOTA || ' '
           || substr(coalesce(t.observacoes, ''), 1, 20) || '; '
      FROM nota n
      JOIN korva_fis.tributacao_saida t ON t.sequencial_nota_saida = n.sequencial_nota_saida
     WHERE t.codigo_tipo_imposto IN (1, 3, 4) AND t.codigo_tipo_tributacao = 1
       AND coalesce(n.calcula_icms_sobre_frete, 0) = 0 AND coalesce(n.categoria_serosa, 0) = 0
    UNION ALL@GRUPOS
) partes
 ORDER BY ordem, linha)SQL");
    // Rounding comes before the sum: two lines of 10.005 give 20.02, not 20.01. A base of 1000
    // with a reduction of 10 and a rate of 18 gives 1000 * 0.9 * 18 / 100 = 162.00. A null
    // reduction counts as none.
    s.replace(QLatin1String("@ICMS_DESCONTADO"),
              SQLNumeroBR(QStringLiteral("sum(round(coalesce(t.base_calculo, 0) * (1 - coalesce(t.reducao, 0) / 100)"
                                         " * coalesce(t.aliquota, 0) / 100, 2))")));
    // The piece begins with a line break, so the marker can stand right after UNION ALL; its
    // columns take their names from the first SELECT.
    s.replace(QLatin1String("@GRUPOS"), QString::fromUtf8(kGruposICMS));
    // These show the taxation line's base and value as stored, without applying the reduction.
    s.replace(QLatin1String("@BASE"), SQLNumeroBR(QStringLiteral("t.base_calculo")));
    s.replace(QLatin1String("@VALOR"), SQLNumeroBR(QStringLiteral("t.valor")));
    s.replace(QLatin1String("@ALIQUOTA"), SQLNumeroBR(QStringLiteral("t.aliquota")));
    return s;
}

}  // namespace korva::edoc::nfetxt
