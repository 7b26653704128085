-- Session state of the suite: current company, current screen, user, and the
-- screen rights the host grants for the screen it opened.

CREATE OR REPLACE PROCEDURE pkg_korva.set_empresa(p_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('korva.empresa', p_empresa::text, false);
END
$$;

CREATE OR REPLACE FUNCTION pkg_korva.get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(current_setting('korva.empresa', true), '')::numeric, 1)
$$;

CREATE OR REPLACE PROCEDURE pkg_korva.set_usuario(p_usuario varchar)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('korva.usuario', coalesce(p_usuario, ''), false);
END
$$;

-- The screen the host opened; its rights are what get_no_* return.
CREATE OR REPLACE PROCEDURE pkg_korva.set_tela(p_tela varchar)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('korva.tela', coalesce(p_tela, ''), false);
END
$$;

CREATE OR REPLACE FUNCTION pkg_korva.get_tela() RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT nullif(current_setting('korva.tela', true), '')::varchar
$$;

CREATE OR REPLACE FUNCTION pkg_korva.direito(p_coluna text) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v numeric;
BEGIN
    EXECUTE format('SELECT %I FROM korva.direito_tela WHERE upper(login) = upper(session_user::text) AND upper(tela) = upper($1)',
                   p_coluna)
       INTO v
      USING pkg_korva.get_tela();
    RETURN v;
END
$$;

CREATE OR REPLACE FUNCTION pkg_korva.get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT pkg_korva.direito('no_insert') $$;

CREATE OR REPLACE FUNCTION pkg_korva.get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT pkg_korva.direito('no_update') $$;

CREATE OR REPLACE FUNCTION pkg_korva.get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT pkg_korva.direito('no_delete') $$;
