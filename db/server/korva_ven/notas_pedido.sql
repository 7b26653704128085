-- The invoice numbers of an order, in number order, separated by ", ".
CREATE OR REPLACE FUNCTION korva_ven.notas_pedido(p_pedido numeric)
RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT string_agg(n.nota_saida::text, ', ' ORDER BY n.nota_saida)
      FROM korva_mat.nota_saida n
     WHERE n.sequencial_pedido = p_pedido
$$;
