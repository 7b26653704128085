-- 1 when the connected user may use the occurrence kind, 0 otherwise.
CREATE OR REPLACE FUNCTION pkg_ocorrencia_pagar.permissao_usuario(p_codigo_ocorrencia numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM korva_fin.ocorrencia_pagar_usuario u
                                  WHERE u.codigo_ocorrencia = p_codigo_ocorrencia)
                  OR EXISTS (SELECT 1 FROM korva_fin.ocorrencia_pagar_usuario u
                              WHERE u.codigo_ocorrencia = p_codigo_ocorrencia
                                AND upper(trim(u.usuario)) = korva.usuario())
                THEN 1 ELSE 0 END
$$;
