-- Rebuilds the automatic tax lines of an incoming invoice from its items.
-- The automatic lines (ORIGEM 'A' or null) go first; lines typed by hand
-- ('M') stay. Then one 'A' line is written per tax type, taxation type and
-- nature of operation, with bases and values summed over the items:
--   ICMS (1)   taxation type of the item's ICMS CST; a taxed (1) or
--              substitution (5) line takes the ICMS base and value, other
--              types the items' total as base and no value;
--   IPI (2)    taxation type of the IPI CST, IPI base and value;
--   PIS (3), COFINS (4)  taxation type of their CST, their bases and values;
--   ISS (11)   type 1, for items with an ISS base or value;
--   DIFAL      an ICMS line of type 4 per nature and DIFAL rate, for items
--              with a DIFAL rate above 0, with the DIFAL base and value.
-- An item without a CST for a tax gives no line of that tax. The rate is
-- the items' common rate, or the value over the base when they differ.
CREATE OR REPLACE PROCEDURE pkg_tributacao_entrada.gera_tributacao_item(p_sequencial_nota numeric)
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM korva_mat.tributacao_entrada
     WHERE sequencial_nota_entrada = p_sequencial_nota
       AND coalesce(origem, 'A') = 'A';

    INSERT INTO korva_mat.tributacao_entrada
        (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
         codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, reducao_base_icms,
         imposto_calculado, diferencial_aliquota, origem, destacado, liberado_imposto_creditado)
    SELECT nextval('korva_mat.sq_tributacao_entrada'), p_sequencial_nota, l.tipo_imposto, l.tipo_tributacao,
           l.natureza, l.base, l.aliquota, l.valor, l.reducao, l.valor, l.difal, 'A', 1, 0
      FROM (
        SELECT g.tipo_imposto, g.tipo_tributacao, g.natureza, sum(g.base) AS base, sum(g.valor) AS valor,
               CASE WHEN min(g.aliquota) = max(g.aliquota) THEN max(g.aliquota)
                    WHEN sum(g.base) <> 0 THEN round(sum(g.valor) / sum(g.base) * 100, 4)
                    ELSE 0 END AS aliquota,
               max(g.reducao) AS reducao,
               max(g.difal) AS difal
          FROM (
            SELECT 1 AS tipo_imposto, st.codigo_tipo_tributacao AS tipo_tributacao,
                   i.codigo_natureza_operacao AS natureza,
                   CASE WHEN st.codigo_tipo_tributacao IN (1, 5) THEN coalesce(i.base_calculo_icms, 0)
                        ELSE coalesce(i.valor_total, 0) END AS base,
                   CASE WHEN st.codigo_tipo_tributacao IN (1, 5) THEN coalesce(i.valor_icms_nfe, 0)
                        ELSE 0 END AS valor,
                   CASE WHEN st.codigo_tipo_tributacao IN (1, 5) THEN coalesce(i.icms, 0) ELSE 0 END AS aliquota,
                   coalesce(i.reducao_icms, 0) AS reducao, NULL::numeric AS difal
              FROM korva_mat.item_entrada i
              JOIN korva_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
             WHERE i.sequencial_nota_entrada = p_sequencial_nota
            UNION ALL
            SELECT 2, st.codigo_tipo_tributacao, i.codigo_natureza_operacao,
                   coalesce(i.base_calculo_ipi, 0), coalesce(i.valor_ipi_nfe, 0), coalesce(i.ipi, 0), 0, NULL
              FROM korva_mat.item_entrada i
              JOIN korva_fis.situacao_tributaria_ipi st ON st.codigo_situacao_ipi = i.situacao_tributaria_ipi
             WHERE i.sequencial_nota_entrada = p_sequencial_nota
            UNION ALL
            SELECT 3, st.codigo_tipo_tributacao, i.codigo_natureza_operacao,
                   coalesce(i.base_calculo_pis, 0), coalesce(i.valor_pis_nfe, 0),
                   coalesce(i.aliquota_percentual_pis, 0), 0, NULL
              FROM korva_mat.item_entrada i
              JOIN korva_fis.situacao_tributaria_pis_cofins st
                ON st.codigo_situacao_tributaria = i.situacao_tributaria_pis
             WHERE i.sequencial_nota_entrada = p_sequencial_nota
            UNION ALL
            SELECT 4, st.codigo_tipo_tributacao, i.codigo_natureza_operacao,
                   coalesce(i.base_calculo_cofins, 0), coalesce(i.valor_cofins_nfe, 0),
                   coalesce(i.aliquota_percentual_cofins, 0), 0, NULL
              FROM korva_mat.item_entrada i
              JOIN korva_fis.situacao_tributaria_pis_cofins st
                ON st.codigo_situacao_tributaria = i.situacao_tributaria_cofins
             WHERE i.sequencial_nota_entrada = p_sequencial_nota
            UNION ALL
            SELECT 11, 1, i.codigo_natureza_operacao,
                   coalesce(i.base_calculo_iss, 0), coalesce(i.valor_iss, 0), coalesce(i.aliquota_iss, 0), 0, NULL
              FROM korva_mat.item_entrada i
             WHERE i.sequencial_nota_entrada = p_sequencial_nota
               AND (coalesce(i.base_calculo_iss, 0) <> 0 OR coalesce(i.valor_iss, 0) <> 0)
            UNION ALL
            SELECT 1, 4, i.codigo_natureza_operacao,
                   coalesce(i.base_diferencial_aliquota, 0), coalesce(i.valor_diferencial_aliquota, 0),
                   i.diferencial_aliquota, 0, i.diferencial_aliquota
              FROM korva_mat.item_entrada i
             WHERE i.sequencial_nota_entrada = p_sequencial_nota
               AND coalesce(i.diferencial_aliquota, 0) > 0
          ) g
         WHERE g.tipo_tributacao IS NOT NULL
         GROUP BY g.tipo_imposto, g.tipo_tributacao, g.natureza, g.difal
      ) l
     ORDER BY l.tipo_imposto, l.tipo_tributacao, l.natureza;
END
$$;
