-- Stand-in: the write-off kind line of a cheque write-off.
CREATE OR REPLACE PROCEDURE pkg_transacao_liquidacao_chq.gera_transacao_tipo_baixa_chq(
    p_id_transacao_tipo_baixa numeric, p_id_transacao_liquidacao numeric, p_codigo_tipo_baixa numeric,
    p_valor numeric, p_valor_troco_cheque numeric)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM korva_fin.transacao_liquidacao_cheque
                    WHERE id_transacao_liquidacao_cheque = p_id_transacao_liquidacao) THEN
        RAISE EXCEPTION 'Transação de liquidação de cheques % inexistente.', p_id_transacao_liquidacao;
    END IF;
    INSERT INTO korva_fin.transacao_tipo_baixa_cheque (id_transacao_tipo_baixa, id_transacao_liquidacao_cheque,
           codigo_tipo_baixa, valor, valor_troco_cheque)
    VALUES (p_id_transacao_tipo_baixa, p_id_transacao_liquidacao, p_codigo_tipo_baixa, p_valor,
            coalesce(p_valor_troco_cheque, 0));
END;
$$;
