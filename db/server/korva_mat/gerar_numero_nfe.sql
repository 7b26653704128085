-- The next number of an NF-e the company issues itself. Kind 'NE' (entry)
-- numbers in the raw-material series, 'DS' (return) in the return series and
-- 'NEP' (rural producer) in the producer series of korva_ven.parametros. The
-- number follows the highest one the company has used in that series, on
-- its outgoing invoices and on the incoming invoices it issued (origin 'D').
-- Callers hold the exclusive lock on both tables until they commit, so two
-- sessions never draw the same number.
CREATE OR REPLACE FUNCTION korva_mat.gerar_numero_nfe(p_codigo_empresa numeric, p_tipo_nota varchar)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_serie varchar;
    v_ultimo numeric;
BEGIN
    IF upper(coalesce(p_tipo_nota, '')) NOT IN ('NE', 'DS', 'NEP') THEN
        RAISE EXCEPTION 'Tipo de nota inválido para numeração de NF-e: %', p_tipo_nota;
    END IF;
    SELECT CASE upper(p_tipo_nota)
             WHEN 'NE' THEN p.serie_materia_prima
             WHEN 'DS' THEN p.serie_devolucao_saida
             ELSE p.serie_nfe_ent_produtor_rural
           END
      INTO v_serie
      FROM korva_ven.parametros p
     WHERE p.codigo_empresa = p_codigo_empresa;

    SELECT greatest(
             (SELECT max(s.nota_saida) FROM korva_mat.nota_saida s
               WHERE s.codigo_empresa = p_codigo_empresa
                 AND s.serie IS NOT DISTINCT FROM v_serie),
             (SELECT max(n.nota_entrada) FROM korva_mat.nota_entrada n
               WHERE n.codigo_empresa = p_codigo_empresa
                 AND n.origem = 'D'
                 AND n.serie IS NOT DISTINCT FROM v_serie))
      INTO v_ultimo;
    RETURN coalesce(v_ultimo, 0) + 1;
END
$$;
