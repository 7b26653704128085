-- 1 when the session's user may settle with the kind: the kind lists no
-- user, or lists this one.
CREATE OR REPLACE FUNCTION pkg_tipo_baixa.permissao_usuario(p_codigo_tipo_baixa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE
             WHEN NOT EXISTS (SELECT 1 FROM korva_fin.tipo_baixa_usuario u
                               WHERE u.codigo_tipo_baixa = p_codigo_tipo_baixa) THEN 1
             WHEN EXISTS (SELECT 1 FROM korva_fin.tipo_baixa_usuario u
                           WHERE u.codigo_tipo_baixa = p_codigo_tipo_baixa
                             AND upper(u.usuario) = korva.usuario()) THEN 1
             ELSE 0
           END
$$;
