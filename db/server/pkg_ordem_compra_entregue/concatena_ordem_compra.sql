-- The purchase orders an incoming invoice delivered, as "number/year" joined
-- by ", " in order; null when it delivered none.
CREATE OR REPLACE FUNCTION pkg_ordem_compra_entregue.concatena_ordem_compra(p_sequencial_nota_entrada numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(e.numero_ordem_compra || '/' || e.ano_ordem_compra, ', '
                      ORDER BY e.ano_ordem_compra, e.numero_ordem_compra)
      FROM korva_mat.ordem_compra_entregue e
     WHERE e.sequencial_nota_entrada = p_sequencial_nota_entrada
$$;
