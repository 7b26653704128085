-- The next free asset code (the highest of all companies plus one, 1 for an
-- empty register), taken under a lock held until the caller's transaction
-- ends: two saves running at once never get the same code.
CREATE OR REPLACE FUNCTION pkg_item_entrada.proximo_codigo_bem()
RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    PERFORM pg_advisory_xact_lock(hashtext('korva_fis.bem.codigo_bem'));
    RETURN (SELECT coalesce(max(codigo_bem), 0) + 1 FROM korva_fis.bem);
END;
$$;
