-- Stand-in: the table value of a product is its minimum price in the table
-- (0 when the product is not in it); rules in docs/PEDIDO_DEVOLUCAO.md.
CREATE OR REPLACE FUNCTION pkg_tabela_preco.valor_unitario_tabela(
    p_tabela numeric, p_produto numeric, p_linha numeric, p_condicao numeric, p_cliente numeric,
    p_regiao numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT i.preco_minimo FROM korva_ven.item_preco i
                      WHERE i.sequencial_tabela_preco = p_tabela AND i.sequencial_produto = p_produto), 0)
$$;
