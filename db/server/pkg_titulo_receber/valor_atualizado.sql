-- The updated value of a title receivable at a date: in this stand-in its
-- open value (valor_aberto) as of the given date; no interest.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_atualizado(p_sequencial_titulo_receber numeric, p_data timestamp)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber)
$$;
