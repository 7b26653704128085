-- The average unit cost of a material in a company on a day: the stock
-- quantity of every item that entered it by then (invoices neither
-- cancelled nor denied) weighted by its unit cost. Null when nothing
-- entered yet.
CREATE OR REPLACE FUNCTION korva_mat.custo_medio(p_codigo_material numeric, p_data timestamp, p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT round(sum(i.quantidade * i.valor_unitario) / nullif(sum(i.quantidade), 0), 6)
      FROM korva_mat.item_entrada i
      JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
     WHERE i.codigo_material = p_codigo_material
       AND n.codigo_empresa = p_codigo_empresa
       AND n.data_entrada <= p_data
       AND coalesce(n.situacao, 'A') NOT IN ('C', 'R')
       AND coalesce(i.quantidade, 0) > 0
$$;
