-- A quantity of a product, in its material's stock unit: the product's
-- packing unit converted as the material converts that unit.
CREATE OR REPLACE FUNCTION pkg_conta_corrente_produto.quantidade_convertida(p_sequencial_produto numeric,
                                                                           p_quantidade numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT pkg_conta_corrente_estoque.quantidade_convertida(p.codigo_material, p_quantidade,
                                                                             p.codigo_unidade_medida)
                       FROM korva_ven.produto p
                      WHERE p.sequencial_produto = p_sequencial_produto), 0)
$$;
