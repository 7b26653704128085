-- Locks an account's cheque numbers until the caller's transaction ends: the
-- customer cheque window's numbering and a write-off's typed cheque number
-- take turns, so that no number is given to two cheques.
CREATE OR REPLACE FUNCTION korva_fin.trava_numeracao_cheques(p_sequencial_conta_corrente numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$
    SELECT pg_advisory_xact_lock(hashtext('korva_fin.numeracao_cheques'),
                                 (p_sequencial_conta_corrente % 2147483647)::integer)
$$;
