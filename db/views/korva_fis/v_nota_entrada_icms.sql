-- What the books put in the exempt and other columns of an incoming item
-- (by ID_ITEM_NOTA, the item's key): its total when its ICMS (IPI) CST is of
-- taxation type 2 ("Isentas") or 3 ("Outras"), as the automatic tax lines do.
CREATE OR REPLACE VIEW korva_fis.v_nota_entrada_icms AS
SELECT i.sequencial_item_entrada AS id_item_nota,
       i.sequencial_nota_entrada,
       CASE WHEN st.codigo_tipo_tributacao = 2 THEN coalesce(i.valor_total, 0) ELSE 0 END AS valor_icms_isentas,
       CASE WHEN st.codigo_tipo_tributacao = 3 THEN coalesce(i.valor_total, 0) ELSE 0 END AS valor_icms_outras,
       CASE WHEN si.codigo_tipo_tributacao = 2 THEN coalesce(i.valor_total, 0) ELSE 0 END AS valor_ipi_isentas,
       CASE WHEN si.codigo_tipo_tributacao = 3 THEN coalesce(i.valor_total, 0) ELSE 0 END AS valor_ipi_outras
  FROM korva_mat.item_entrada i
  LEFT JOIN korva_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
  LEFT JOIN korva_fis.situacao_tributaria_ipi si ON si.codigo_situacao_ipi = i.situacao_tributaria_ipi;

GRANT SELECT ON korva_fis.v_nota_entrada_icms TO korva_user;
