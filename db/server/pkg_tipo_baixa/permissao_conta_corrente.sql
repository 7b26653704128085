-- 1 when the bank account may be used with the kind: the kind lists no
-- account, or lists this one.
CREATE OR REPLACE FUNCTION pkg_tipo_baixa.permissao_conta_corrente(p_codigo_tipo_baixa numeric,
                                                                   p_sequencial_conta_corrente numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE
             WHEN NOT EXISTS (SELECT 1 FROM korva_fin.tipo_baixa_conta_corrente c
                               WHERE c.codigo_tipo_baixa = p_codigo_tipo_baixa) THEN 1
             WHEN EXISTS (SELECT 1 FROM korva_fin.tipo_baixa_conta_corrente c
                           WHERE c.codigo_tipo_baixa = p_codigo_tipo_baixa
                             AND c.sequencial_conta_corrente = p_sequencial_conta_corrente) THEN 1
             ELSE 0
           END
$$;
