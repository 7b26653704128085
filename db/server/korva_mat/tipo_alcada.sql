-- The kind of approval level of a purchase order: 'E' when it has a special
-- level, 'N' when it has an ordinary one; null for an order without level
-- (or no such order).
CREATE OR REPLACE FUNCTION korva_mat.tipo_alcada(p_ano numeric, p_numero numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN o.sequencial_alcada_especial IS NOT NULL THEN 'E'
                WHEN o.sequencial_alcada IS NOT NULL THEN 'N' END
      FROM korva_mat.ordem_compra o
     WHERE o.ano_ordem_compra = p_ano
       AND o.numero_ordem_compra = p_numero
$$;
