-- The items of an NF-e as its printed copies read them.
CREATE OR REPLACE VIEW korva_nfe.vw_item_nfe2 AS
    SELECT i.id_nota_fiscal,
           i.numero_item,
           i.id_item_nota,
           i.codigo_produto,
           i.descricao,
           CAST(NULL AS varchar) AS informacoes_adicionais,
           i.ncm,
           i.cst_icms,
           i.cfop,
           i.unidade AS unidade_comercial,
           i.unidade_tributavel AS unidade,
           i.quantidade,
           i.valor_unitario,
           i.valor_total,
           i.base_icms,
           i.valor_icms,
           CAST(NULL AS numeric(15,2)) AS valor_ipi,
           i.aliquota_icms,
           CAST(NULL AS numeric(7,4)) AS aliquota_ipi
      FROM korva_nfe.item_nota i;

GRANT SELECT ON korva_nfe.vw_item_nfe2 TO korva_user;
