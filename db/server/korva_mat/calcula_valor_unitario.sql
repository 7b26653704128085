-- The value of an invoice's items of one material after their share of the
-- invoice discount: the items' total less the discount in proportion to
-- the products total, rounded to cents (half away from zero). Without a
-- products total the items' total is returned as it is.
CREATE OR REPLACE FUNCTION korva_mat.calcula_valor_unitario(p_sequencial_nota_entrada numeric,
                                                            p_codigo_material numeric,
                                                            p_desconto_nota numeric,
                                                            p_total_produtos numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN coalesce(p_total_produtos, 0) = 0 THEN t.total
                ELSE t.total - round(coalesce(p_desconto_nota, 0) * t.total / p_total_produtos, 2) END
      FROM (SELECT coalesce(sum(i.valor_total), 0) AS total
              FROM korva_mat.item_entrada i
             WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
               AND i.codigo_material = p_codigo_material) t
$$;
