-- 1 when the title carries the bank-withdrawal instruction named by its
-- company's sales parameters (CODIGO_INSTRUCAO_CANCELAMENTO), else 0.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.possui_retirada_banco(p_sequencial_titulo_receber numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (
               SELECT 1
                 FROM korva_fin.titulo_receber t
                 JOIN korva_ven.parametros p ON p.codigo_empresa = t.codigo_empresa
                 JOIN korva_fin.instrucao_titulo i ON i.sequencial_titulo_receber = t.sequencial_titulo_receber
                WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
                  AND i.codigo_instrucao_cobranca = p.codigo_instrucao_cancelamento)
           THEN 1 ELSE 0 END::numeric
$$;
