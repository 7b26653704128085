#include "src/edocs/nfetxt/SQLNFeTXTInformacaoExtra.h"

#include "src/edocs/nfetxt/SQLNFeTXTComum.h"

namespace korva::edoc::nfetxt {

QString SQLInformacaoExtraSaida()
{
    QString s = QStringLiteral(R"SQL(
WITH nota AS (
    SELECT ns.sequencial_nota_saida, cat.venda_orgao_publico, cat.calcula_icms_sobre_frete, cat.categoria_serosa
      FROM korva_mat.nota_saida ns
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
) partes
 ORDER BY ordem, linha)SQL");
    s.replace(QLatin1String("@ICMS_DESCONTADO"),
              SQLNumeroBR(QStringLiteral("sum(round(coalesce(t.base_calculo, 0) * (1 - coalesce(t.reducao, 0) / 100)"
                                         " * coalesce(t.aliquota, 0) / 100, 2))")));
    s.replace(QLatin1String("@BASE"), SQLNumeroBR(QStringLiteral("t.base_calculo")));
    s.replace(QLatin1String("@VALOR"), SQLNumeroBR(QStringLiteral("t.valor")));
    s.replace(QLatin1String("@ALIQUOTA"), SQLNumeroBR(QStringLiteral("t.aliquota")));
    return s;
}

}  // namespace korva::edoc::nfetxt
