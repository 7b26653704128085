-- ICMS ST base of an incoming invoice: the sum over its items (0 without items).
CREATE OR REPLACE FUNCTION korva_fis.base_icms_substituicao_entr(p_sequencial_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(base_calculo_icms_st), 0) FROM korva_mat.item_entrada
     WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
$$;
