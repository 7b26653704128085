-- ICMS ST base of an outgoing invoice: the sum of its ICMS tax lines (type 1), 0 without lines.
CREATE OR REPLACE FUNCTION korva_fis.base_icms_substituicao(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(base_calculo_st), 0) FROM korva_fis.tributacao_saida
     WHERE sequencial_nota_saida = p_sequencial_nota_saida AND codigo_tipo_imposto = 1
$$;
