-- The register's switch for this session (0 when never set).
CREATE OR REPLACE FUNCTION pkg_nota_entrada.get_nota_suprimento() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(current_setting('korva.nota_suprimento', true), '')::numeric, 0)
$$;
