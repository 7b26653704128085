-- The numeric id of the session's user (the original database's UID): the
-- suite's own number for the login, null when the login has none.
CREATE OR REPLACE FUNCTION korva.uid() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT codigo_usuario FROM korva.usuario WHERE upper(login) = korva.usuario()
$$;
