-- Stand-in: undoes a cheque write-off (its lines go, and the cheques keep
-- only what their other settlements hold); nothing for key 0.
CREATE OR REPLACE PROCEDURE pkg_transacao_liquidacao_chq.cancel_transacaoliquidacao_chq(p_id_transacao_liquidacao numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_cheques numeric[];
    v_cheque numeric;
BEGIN
    IF coalesce(p_id_transacao_liquidacao, 0) = 0 THEN
        RETURN;
    END IF;
    SELECT coalesce(array_agg(i.sequencial_cheque_pre ORDER BY i.sequencial_cheque_pre), '{}')
      INTO v_cheques
      FROM korva_fin.transacao_liquidacao_cheque_pre i
     WHERE i.id_transacao_liquidacao_cheque = p_id_transacao_liquidacao;
    DELETE FROM korva_fin.transacao_tipo_baixa_cheque WHERE id_transacao_liquidacao_cheque = p_id_transacao_liquidacao;
    DELETE FROM korva_fin.transacao_liquidacao_cheque_pre WHERE id_transacao_liquidacao_cheque = p_id_transacao_liquidacao;
    DELETE FROM korva_fin.transacao_liquidacao_cheque WHERE id_transacao_liquidacao_cheque = p_id_transacao_liquidacao;
    FOREACH v_cheque IN ARRAY v_cheques
    LOOP
        UPDATE korva_fin.cheque_pre SET codigo_tipo_baixa = NULL WHERE sequencial_cheque_pre = v_cheque;
        PERFORM korva_fin.recalcula_baixa_cheque_pre(v_cheque);
    END LOOP;
END;
$$;
