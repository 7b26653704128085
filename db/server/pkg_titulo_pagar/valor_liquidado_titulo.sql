-- What was settled of a title payable by a date, in the currency of the
-- index given (the callers pass the title's own index), from its row; one
-- expression, computed inline by a list that passes its rows.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_liquidado_titulo(t korva_fin.titulo_pagar, p_data date,
                                                                   p_codigo_indice numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT pkg_titulo_pagar.valor_pago_titulo(t, p_data)
$$;
