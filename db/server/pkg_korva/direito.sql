-- A screen right (no_insert, no_update, no_delete) of the session's login on the
-- screen the host opened; null when the host granted none.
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
