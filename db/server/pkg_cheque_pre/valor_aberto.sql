-- Stand-in: what is still open of a received cheque at a date: its value less
-- what was written off; nothing once written off or unknown.
CREATE OR REPLACE FUNCTION pkg_cheque_pre.valor_aberto(p_sequencial_cheque_pre numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT CASE WHEN c.data_baixa IS NOT NULL THEN 0
                                 ELSE greatest(coalesce(c.valor, 0) - coalesce(c.valor_baixado, 0), 0) END
                       FROM korva_fin.cheque_pre c
                      WHERE c.sequencial_cheque_pre = p_sequencial_cheque_pre), 0)
$$;
