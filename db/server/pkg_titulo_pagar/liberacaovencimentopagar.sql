-- 1 when the due date of the title was released for the user, else 0.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.liberacaovencimentopagar(
    p_codigo_empresa numeric, p_codigo_fornecedor numeric, p_numero_titulo varchar,
    p_usuario_liberado varchar, p_data_vencimento timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (
               SELECT 1
                 FROM korva_fin.liberacao_vencimento_pagar l
                WHERE l.codigo_empresa = p_codigo_empresa
                  AND l.codigo_fornecedor = p_codigo_fornecedor
                  AND l.numero_titulo = p_numero_titulo
                  AND upper(trim(l.usuario_liberado)) = upper(trim(p_usuario_liberado))
                  AND l.data_vencimento = p_data_vencimento::date)
           THEN 1 ELSE 0 END
$$;
