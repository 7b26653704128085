-- 1 when an account has child accounts, else 0.
CREATE OR REPLACE FUNCTION pkg_conta_contabil.possui_filhos(p_codigo_conta_contabil numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_fis.conta_contabil c
                              WHERE c.codigo_conta_pai = p_codigo_conta_contabil)
                THEN 1 ELSE 0 END
$$;
