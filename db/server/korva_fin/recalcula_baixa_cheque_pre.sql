-- A received cheque is settled by two roads: identified against bank credits
-- (its movements) and handed to a supplier in a kind 'T' payment (its
-- write-off lines). Both count, so undoing one never reopens what the other
-- settled. Settled once the sum reaches the cheque's value, on the last day.
CREATE OR REPLACE FUNCTION korva_fin.recalcula_baixa_cheque_pre(p_cheque numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE korva_fin.cheque_pre p
       SET valor_baixado = nullif(s.baixado, 0),
           data_baixa = CASE WHEN s.baixado > 0 AND s.baixado >= coalesce(p.valor, 0) THEN s.ultima END
      FROM (SELECT coalesce(sum(b.valor), 0) baixado, max(b.data) ultima
              FROM (SELECT m.valor_bruto valor, m.data
                      FROM korva_fin.movimento_cheque_pre m
                     WHERE m.sequencial_cheque_pre = p_cheque
                    UNION ALL
                    SELECT i.valor_baixado, t.data_base
                      FROM korva_fin.transacao_liquidacao_cheque_pre i
                      JOIN korva_fin.transacao_liquidacao_cheque t
                        ON t.id_transacao_liquidacao_cheque = i.id_transacao_liquidacao_cheque
                     WHERE i.sequencial_cheque_pre = p_cheque) b) s
     WHERE p.sequencial_cheque_pre = p_cheque;
END
$$;
