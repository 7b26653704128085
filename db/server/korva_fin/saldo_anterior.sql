-- The balance of a current account before a day: its credits less its debits
-- of every earlier day (korva_fin.saldo_conta); 0 without movement.
CREATE OR REPLACE FUNCTION korva_fin.saldo_anterior(p_sequencial_conta_corrente numeric, p_data timestamp)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(coalesce(s.valor_credito, 0) - coalesce(s.valor_debito, 0)), 0)
      FROM korva_fin.saldo_conta s
     WHERE s.sequencial_conta_corrente = p_sequencial_conta_corrente
       AND s.data < p_data::date
$$;
