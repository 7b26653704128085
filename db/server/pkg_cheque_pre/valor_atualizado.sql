-- Stand-in: a received cheque's value at a date. Cheques carry no interest
-- here, so it is the open value.
CREATE OR REPLACE FUNCTION pkg_cheque_pre.valor_atualizado(p_sequencial_cheque_pre numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT pkg_cheque_pre.valor_aberto(p_sequencial_cheque_pre, p_data)
$$;
