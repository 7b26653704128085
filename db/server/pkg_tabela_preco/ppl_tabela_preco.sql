-- Stand-in of the price-table function: the prices of a product in a table,
-- read from its item row, and the base table's price of the product when the
-- table has a base table (rules in docs/PEDIDO_DEVOLUCAO.md). The other
-- arguments are taken as the callers send them and do not change the answer.
CREATE OR REPLACE FUNCTION pkg_tabela_preco.ppl_tabela_preco(
    p_tabela numeric, p_produto numeric, p_empresa numeric, p_cliente numeric, p_condicao numeric,
    p_data timestamp, p_linha numeric, p_regiao numeric, p_representante numeric, p_especie numeric,
    p_secao numeric, p_peso numeric)
RETURNS TABLE (preco_minimo numeric, tabela_preco_base numeric, sequencial_produto_base numeric,
               numero_tabela_base numeric, preco_base numeric, preco_liberado numeric, preco_promocao numeric,
               peso_minimo_negociado numeric)
LANGUAGE sql STABLE AS $$
    SELECT coalesce(i.preco_minimo, 0),
           coalesce(t.sequencial_tabela_preco_base, 0),
           ib.sequencial_produto,
           b.numero_tabela,
           coalesce(ib.preco_minimo, 0),
           coalesce(i.preco_liberado, 0),
           coalesce(i.preco_promocao, 0),
           coalesce(i.peso_minimo_negociado, 0)
      FROM korva_ven.tabela_preco t
      LEFT JOIN korva_ven.item_preco i
        ON i.sequencial_tabela_preco = t.sequencial_tabela_preco AND i.sequencial_produto = p_produto
      LEFT JOIN korva_ven.tabela_preco b ON b.sequencial_tabela_preco = t.sequencial_tabela_preco_base
      LEFT JOIN korva_ven.item_preco ib
        ON ib.sequencial_tabela_preco = b.sequencial_tabela_preco AND ib.sequencial_produto = p_produto
     WHERE t.sequencial_tabela_preco = p_tabela
$$;
