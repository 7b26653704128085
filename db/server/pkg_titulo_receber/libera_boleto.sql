-- Ends the hold trava_boleto took on a title's boleto.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.libera_boleto(p_sequencial_titulo_receber numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$
    SELECT pg_advisory_unlock(hashtext('korva_fin.titulo_receber_boleto'),
                              (p_sequencial_titulo_receber % 2147483647)::integer)
$$;
