-- What was settled of a title payable by a date, in the currency of the
-- index given (the callers pass the title's own index).
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_liquidado(p_sequencial_titulo_pagar numeric, p_data date,
                                                            p_codigo_indice numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT pkg_titulo_pagar.valor_liquidado_titulo(t, p_data, p_codigo_indice)
      FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;
