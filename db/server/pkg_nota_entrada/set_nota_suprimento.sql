-- The register's switch for this session: 1 while an invoice list is open.
CREATE OR REPLACE PROCEDURE pkg_nota_entrada.set_nota_suprimento(p_valor numeric)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('korva.nota_suprimento', coalesce(p_valor, 0)::text, false);
END
$$;
