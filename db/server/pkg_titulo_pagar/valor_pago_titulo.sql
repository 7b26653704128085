-- What was paid of a title payable by a date, in the title's currency, from
-- its row: its paid amount, unless it was settled after that date. Written as
-- one expression, so a list passing its rows computes it inline.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_pago_titulo(t korva_fin.titulo_pagar, p_data date)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN t.data_baixa > p_data THEN 0 ELSE coalesce(t.valor_pago, 0) END
$$;
