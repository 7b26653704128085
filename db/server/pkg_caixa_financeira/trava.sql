-- Locks an account's cash register until the caller's transaction ends, so
-- that two cashiers reading the last authentication number never take the
-- same next one.
CREATE OR REPLACE FUNCTION pkg_caixa_financeira.trava(p_sequencial_conta_corrente numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$
    SELECT pg_advisory_xact_lock(hashtext('korva_fin.caixa_financeira'), p_sequencial_conta_corrente::integer)
$$;
