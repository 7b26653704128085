-- 1 when the connected user may use the collection instruction kind, 0 otherwise.
CREATE OR REPLACE FUNCTION pkg_instrucao_cobranca.permissao_usuario(p_codigo_instrucao numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM korva_fin.instrucao_cobranca_usuario u
                                  WHERE u.codigo_instrucao_cobranca = p_codigo_instrucao)
                  OR EXISTS (SELECT 1 FROM korva_fin.instrucao_cobranca_usuario u
                              WHERE u.codigo_instrucao_cobranca = p_codigo_instrucao
                                AND upper(trim(u.usuario)) = korva.usuario())
                THEN 1 ELSE 0 END
$$;
