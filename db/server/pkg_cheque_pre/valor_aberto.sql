-- What remained open of a post-dated cheque at the end of a day: nothing once
-- settled by then; else its value less the gross of its movements dated up
-- to that day, or, for a cheque written off by a payment without movements,
-- less what that payment wrote off.
CREATE OR REPLACE FUNCTION pkg_cheque_pre.valor_aberto(p_sequencial_cheque_pre numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((
        SELECT CASE WHEN p.data_baixa IS NOT NULL AND p.data_baixa <= p_data THEN 0
                    WHEN EXISTS (SELECT 1 FROM korva_fin.movimento_cheque_pre m
                                  WHERE m.sequencial_cheque_pre = p.sequencial_cheque_pre)
                        THEN coalesce(p.valor, 0)
                             - (SELECT coalesce(sum(m.valor_bruto), 0) FROM korva_fin.movimento_cheque_pre m
                                 WHERE m.sequencial_cheque_pre = p.sequencial_cheque_pre AND m.data <= p_data)
                    ELSE greatest(coalesce(p.valor, 0) - coalesce(p.valor_baixado, 0), 0) END
          FROM korva_fin.cheque_pre p
         WHERE p.sequencial_cheque_pre = p_sequencial_cheque_pre), 0)
$$;
