-- Each NF-e item's taxes as the NF-e layout states them, for the item's tags
-- and the invoice's totals alike:
--  * ICMS: the group its code falls in (a three-digit code is a CSOSN of the
--    Simples Nacional: "SN900"); the base, rate and value the group carries;
--    a deferral (CST 51) as the operation's ICMS, the deferred part
--    (operation × deferral rate) and the ICMS due (operation − deferred);
--    the relief of the groups that have one; a monophasic fuel code's own
--    ICMS apart (it is not an ad valorem ICMS);
--  * PIS and COFINS: the group of the code (Aliq 01-02, Qtde 03, NT 04-09,
--    Outr 49-99), base and rate, the value base × rate (2 places);
--  * IPI: taxed (00, 49, 50, 99: base, rate, value) or not (01-05, 51-55),
--    the legal framework code 999 when none was given.
CREATE OR REPLACE VIEW korva_nfe.vw_tributos_item_nfe AS
SELECT x.id_item_nota, x.id_nota_fiscal, x.numero_item, x.origem, x.grupo_icms, x.cst_icms,
       x.valor_total, x.valor_desconto, x.valor_frete, x.valor_seguro, x.valor_outras_despesas,
       CASE WHEN x.grupo_icms IN ('00', '20', '51', '90', 'SN900') THEN x.base_icms END AS base_icms,
       CASE WHEN x.grupo_icms IN ('00', '20', '51', '90', 'SN900') THEN x.aliquota_icms END AS aliquota_icms,
       CASE WHEN x.grupo_icms = '20' THEN coalesce(x.percentual_reducao_base, 0)
            WHEN x.grupo_icms IN ('51', '90', 'SN900') AND x.percentual_reducao_base > 0
            THEN x.percentual_reducao_base END AS percentual_reducao_base,
       CASE WHEN x.grupo_icms IN ('00', '20', '51', '90', 'SN900', '02', '15', '53', '61')
            THEN x.icms_operacao END AS valor_icms_operacao,
       CASE WHEN x.grupo_icms = '51' THEN x.percentual_diferimento END AS percentual_diferimento,
       CASE WHEN x.grupo_icms = '51' THEN x.icms_diferido END AS valor_icms_diferido,
       CASE WHEN x.grupo_icms IN ('00', '20', '90', 'SN900') THEN x.icms_operacao
            WHEN x.grupo_icms = '51' THEN x.icms_operacao - x.icms_diferido END AS valor_icms,
       CASE WHEN x.grupo_icms IN ('02', '15', '53', '61') THEN x.icms_operacao END AS valor_icms_monofasico,
       CASE WHEN x.grupo_icms IN ('20', '30', '40', '41', '50', '70', '90') AND x.valor_icms_desonerado > 0
            THEN x.valor_icms_desonerado END AS valor_icms_desonerado,
       CASE WHEN x.grupo_icms IN ('20', '30', '40', '41', '50', '70', '90') AND x.valor_icms_desonerado > 0
            THEN coalesce(x.motivo_desoneracao_icms, 9) END AS motivo_desoneracao_icms,
       x.cst_pis, x.grupo_pis,
       CASE WHEN x.grupo_pis IN ('Aliq', 'Outr') THEN coalesce(x.base_pis, 0) END AS base_pis,
       CASE WHEN x.grupo_pis IN ('Aliq', 'Outr') THEN coalesce(x.aliquota_pis, 0) END AS aliquota_pis,
       CASE WHEN x.grupo_pis IN ('Aliq', 'Outr')
            THEN round(coalesce(x.base_pis, 0) * coalesce(x.aliquota_pis, 0) / 100, 2) END AS valor_pis,
       x.cst_cofins, x.grupo_cofins,
       CASE WHEN x.grupo_cofins IN ('Aliq', 'Outr') THEN coalesce(x.base_cofins, 0) END AS base_cofins,
       CASE WHEN x.grupo_cofins IN ('Aliq', 'Outr') THEN coalesce(x.aliquota_cofins, 0) END AS aliquota_cofins,
       CASE WHEN x.grupo_cofins IN ('Aliq', 'Outr')
            THEN round(coalesce(x.base_cofins, 0) * coalesce(x.aliquota_cofins, 0) / 100, 2) END AS valor_cofins,
       x.cst_ipi, x.grupo_ipi,
       CASE WHEN x.grupo_ipi IS NOT NULL THEN coalesce(nullif(trim(x.codigo_enquadramento_ipi), ''), '999') END
           AS codigo_enquadramento_ipi,
       CASE WHEN x.grupo_ipi = 'Trib' THEN coalesce(x.base_ipi, 0) END AS base_ipi,
       CASE WHEN x.grupo_ipi = 'Trib' THEN coalesce(x.aliquota_ipi, 0) END AS aliquota_ipi,
       CASE WHEN x.grupo_ipi = 'Trib'
            THEN round(coalesce(x.base_ipi, 0) * coalesce(x.aliquota_ipi, 0) / 100, 2) END AS valor_ipi
  FROM (SELECT i.id_item_nota, i.id_nota_fiscal, i.numero_item, coalesce(i.origem, 0) AS origem,
               CASE WHEN length(trim(i.cst_icms)) = 3 THEN 'SN' || trim(i.cst_icms) ELSE trim(i.cst_icms) END
                   AS grupo_icms,
               trim(i.cst_icms) AS cst_icms,
               i.valor_total, coalesce(i.valor_desconto, 0) AS valor_desconto,
               coalesce(i.valor_frete, 0) AS valor_frete, coalesce(i.valor_seguro, 0) AS valor_seguro,
               coalesce(i.valor_outras_despesas, 0) AS valor_outras_despesas,
               coalesce(i.base_icms, 0) AS base_icms, coalesce(i.aliquota_icms, 0) AS aliquota_icms,
               i.percentual_reducao_base, coalesce(i.percentual_diferimento, 0) AS percentual_diferimento,
               coalesce(i.valor_icms, round(coalesce(i.base_icms, 0) * coalesce(i.aliquota_icms, 0) / 100, 2))
                   AS icms_operacao,
               round(coalesce(i.valor_icms, round(coalesce(i.base_icms, 0) * coalesce(i.aliquota_icms, 0) / 100, 2))
                     * coalesce(i.percentual_diferimento, 0) / 100, 2) AS icms_diferido,
               i.valor_icms_desonerado, i.motivo_desoneracao_icms,
               i.cst_pis,
               CASE WHEN i.cst_pis IN ('01', '02') THEN 'Aliq' WHEN i.cst_pis = '03' THEN 'Qtde'
                    WHEN i.cst_pis BETWEEN '04' AND '09' THEN 'NT' WHEN i.cst_pis BETWEEN '49' AND '99' THEN 'Outr'
               END AS grupo_pis,
               i.base_pis, i.aliquota_pis,
               i.cst_cofins,
               CASE WHEN i.cst_cofins IN ('01', '02') THEN 'Aliq' WHEN i.cst_cofins = '03' THEN 'Qtde'
                    WHEN i.cst_cofins BETWEEN '04' AND '09' THEN 'NT'
                    WHEN i.cst_cofins BETWEEN '49' AND '99' THEN 'Outr'
               END AS grupo_cofins,
               i.base_cofins, i.aliquota_cofins,
               nullif(trim(i.cst_ipi), '') AS cst_ipi,
               CASE WHEN trim(i.cst_ipi) IN ('00', '49', '50', '99') THEN 'Trib'
                    WHEN trim(i.cst_ipi) IN ('01', '02', '03', '04', '05', '51', '52', '53', '54', '55') THEN 'NT'
               END AS grupo_ipi,
               i.codigo_enquadramento_ipi, i.base_ipi, i.aliquota_ipi
          FROM korva_nfe.item_nota i) x;

GRANT SELECT ON korva_nfe.vw_tributos_item_nfe TO korva_user;
