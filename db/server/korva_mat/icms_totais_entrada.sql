-- ICMS totals of an incoming invoice: sums over its items (0 without items).
CREATE OR REPLACE FUNCTION korva_mat.f_base_icms(p_sequencial_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(base_calculo_icms), 0) FROM korva_mat.item_entrada
     WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
$$;
CREATE OR REPLACE FUNCTION korva_mat.f_valor_icms(p_sequencial_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(valor_icms_nfe), 0) FROM korva_mat.item_entrada
     WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
$$;
CREATE OR REPLACE FUNCTION korva_fis.base_icms_substituicao_entr(p_sequencial_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(base_calculo_icms_st), 0) FROM korva_mat.item_entrada
     WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
$$;
CREATE OR REPLACE FUNCTION korva_fis.valor_icms_substituicao_entr(p_sequencial_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(valor_icms_st), 0) FROM korva_mat.item_entrada
     WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
$$;
