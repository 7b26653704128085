-- The screen the host opened, or null.
CREATE OR REPLACE FUNCTION pkg_korva.get_tela() RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT nullif(current_setting('korva.tela', true), '')::varchar
$$;
