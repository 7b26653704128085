-- IPI value of an incoming invoice: the sum of its items' document IPI (0 without items).
CREATE OR REPLACE FUNCTION korva_mat.f_valor_ipi(p_sequencial_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(valor_ipi_nfe), 0) FROM korva_mat.item_entrada
     WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
$$;
