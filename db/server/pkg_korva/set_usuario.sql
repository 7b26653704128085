-- The user name the host gives the session.
CREATE OR REPLACE PROCEDURE pkg_korva.set_usuario(p_usuario varchar)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('korva.usuario', coalesce(p_usuario, ''), false);
END
$$;
