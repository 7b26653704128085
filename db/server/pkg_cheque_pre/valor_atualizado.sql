-- What a post-dated cheque is worth at a date: its open value and, once past
-- its due date, its daily interest for each day late.
CREATE OR REPLACE FUNCTION pkg_cheque_pre.valor_atualizado(p_sequencial_cheque_pre numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT pkg_cheque_pre.valor_aberto(p.sequencial_cheque_pre, p_data)
           + CASE WHEN pkg_cheque_pre.valor_aberto(p.sequencial_cheque_pre, p_data) > 0
                       AND p.data_vencimento IS NOT NULL AND p.data_vencimento < p_data
                  THEN round(coalesce(p.mora_diaria, 0) * (p_data - p.data_vencimento), 2)
                  ELSE 0 END
      FROM korva_fin.cheque_pre p
     WHERE p.sequencial_cheque_pre = p_sequencial_cheque_pre
$$;
