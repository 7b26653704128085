-- What was received of a title receivable, whatever the way (receipt rows,
-- or the title's own VALOR_RECEBIDO when it has none); 0 for an unknown title.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_recebido_todos(p_sequencial_titulo_receber numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT pkg_titulo_receber.valor_liquidado(p_sequencial_titulo_receber)
$$;
