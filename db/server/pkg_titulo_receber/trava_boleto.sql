-- Holds a title's boleto to one session at a time, from the look for a
-- stored boleto to the store of a new one. The lock is the session's, not
-- the transaction's: the numbering in between commits. Waits while another
-- session holds the title; libera_boleto ends it (so does the session's end).
CREATE OR REPLACE FUNCTION pkg_titulo_receber.trava_boleto(p_sequencial_titulo_receber numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$
    SELECT pg_advisory_lock(hashtext('korva_fin.titulo_receber_boleto'),
                            (p_sequencial_titulo_receber % 2147483647)::integer)
$$;
