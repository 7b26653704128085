-- Stand-in: the value of the customer's other open orders of the company
-- (situation 'A', not invoiced), items sold by unit weighed by the product's
-- net weight; rules in docs/PEDIDO_DEVOLUCAO.md.
CREATE OR REPLACE FUNCTION pkg_cliente.pedidos_pendentes(p_cliente numeric, p_empresa numeric, p_pedido numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(round(coalesce(i.quantidade, 0)
                              * CASE WHEN i.tipo_unidade_medida = 'U' THEN coalesce(pr.peso_liquido, 0) ELSE 1 END
                              * coalesce(i.valor_unitario, 0), 2)), 0)
      FROM korva_ven.pedido p
      JOIN korva_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
      LEFT JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
     WHERE p.codigo_cliente = p_cliente
       AND p.codigo_empresa = p_empresa
       AND p.sequencial_pedido <> coalesce(p_pedido, 0)
       AND p.situacao = 'A'
       AND NOT EXISTS (SELECT 1 FROM korva_mat.nota_saida n WHERE n.sequencial_pedido = p.sequencial_pedido)
$$;
