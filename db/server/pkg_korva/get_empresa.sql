-- The session's current company (1 when none was set).
CREATE OR REPLACE FUNCTION pkg_korva.get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(current_setting('korva.empresa', true), '')::numeric, 1)
$$;
