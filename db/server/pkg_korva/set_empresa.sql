-- The session's current company.
CREATE OR REPLACE PROCEDURE pkg_korva.set_empresa(p_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('korva.empresa', p_empresa::text, false);
END
$$;
