-- What remains to be paid of a title payable on a date, from its row: nothing
-- once it was settled by then, else its amount less what was paid. One
-- expression, computed inline by a list that passes its rows.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_aberto_titulo(t korva_fin.titulo_pagar, p_data date)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN t.data_baixa <= p_data THEN 0
                ELSE coalesce(t.valor, 0) - pkg_titulo_pagar.valor_pago_titulo(t, p_data) END
$$;
