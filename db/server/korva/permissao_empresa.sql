-- 1 when the session's login may work with the company: a login without rows
-- in korva.permissao_usuario_empresa may use every company.
CREATE OR REPLACE FUNCTION korva.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE
             WHEN NOT EXISTS (SELECT 1 FROM korva.permissao_usuario_empresa p
                               WHERE upper(p.login) = korva.usuario()) THEN 1
             WHEN EXISTS (SELECT 1 FROM korva.permissao_usuario_empresa p
                           WHERE upper(p.login) = korva.usuario()
                             AND p.codigo_empresa = p_codigo_empresa) THEN 1
             ELSE 0
           END
$$;
