-- The approval level of a purchase order: its special level when it has
-- one (tipo_alcada 'E'), else its ordinary one ('N'); null without level.
CREATE OR REPLACE FUNCTION korva_mat.sequencial_alcada(p_ano numeric, p_numero numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(o.sequencial_alcada_especial, o.sequencial_alcada)
      FROM korva_mat.ordem_compra o
     WHERE o.ano_ordem_compra = p_ano
       AND o.numero_ordem_compra = p_numero
$$;
