-- Stand-in: undoes a cheque write-off (the cheques open again, the write-off
-- and its lines go); nothing for key 0.
CREATE OR REPLACE PROCEDURE pkg_transacao_liquidacao_chq.cancel_transacaoliquidacao_chq(p_id_transacao_liquidacao numeric)
LANGUAGE plpgsql AS $$
BEGIN
    IF coalesce(p_id_transacao_liquidacao, 0) = 0 THEN
        RETURN;
    END IF;
    UPDATE korva_fin.cheque_pre c
       SET data_baixa = NULL,
           valor_baixado = nullif(coalesce(c.valor_baixado, 0) - i.valor_baixado, 0),
           codigo_tipo_baixa = NULL
      FROM korva_fin.transacao_liquidacao_cheque_pre i
     WHERE i.id_transacao_liquidacao_cheque = p_id_transacao_liquidacao
       AND c.sequencial_cheque_pre = i.sequencial_cheque_pre
       AND c.data_baixa IS NOT NULL;
    DELETE FROM korva_fin.transacao_tipo_baixa_cheque WHERE id_transacao_liquidacao_cheque = p_id_transacao_liquidacao;
    DELETE FROM korva_fin.transacao_liquidacao_cheque_pre WHERE id_transacao_liquidacao_cheque = p_id_transacao_liquidacao;
    DELETE FROM korva_fin.transacao_liquidacao_cheque WHERE id_transacao_liquidacao_cheque = p_id_transacao_liquidacao;
END;
$$;
