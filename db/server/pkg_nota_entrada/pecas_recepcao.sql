-- Pieces one received or shipped row stands for. A row of a sales product is
-- a box or piece read by its label: a composed product counts the pieces it is
-- made of, a product that counts its shipped quantities counts the row's
-- quantity (none read as one), any other product counts one. A material
-- without a sales product keeps the quantity counted.
CREATE OR REPLACE FUNCTION pkg_nota_entrada.pecas_recepcao(p_sequencial_produto numeric, p_codigo_material numeric,
                                                           p_quantidade numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT CASE
                    WHEN p.romaneio_composicao = 1 OR (p.romaneio_composicao = 0 AND c.pecas IS NOT NULL)
                        THEN coalesce(c.pecas, 1)
                    WHEN coalesce(p.apuracao_quantidade_expedida, 0) <> 0 THEN
                        CASE WHEN coalesce(p_quantidade, 0) = 0 THEN 1 ELSE p_quantidade END
                    ELSE 1
                END
           FROM korva_ven.produto p
           LEFT JOIN LATERAL (SELECT sum(coalesce(co.quantidade, 0)) pecas
                                FROM korva_ven.composicao co
                               WHERE co.sequencial_produto = p.sequencial_produto
                              HAVING count(*) > 0) c ON true
          WHERE (p_sequencial_produto IS NOT NULL AND p.sequencial_produto = p_sequencial_produto)
             OR (p_sequencial_produto IS NULL AND p.codigo_material = p_codigo_material)
          ORDER BY p.sequencial_produto
          LIMIT 1),
        coalesce(p_quantidade, 0))::numeric(15,4)
$$;
