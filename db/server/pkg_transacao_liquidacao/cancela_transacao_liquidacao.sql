-- Stand-in: undoes a settlement transaction that was never settled: its
-- receipts, receipt kinds, titles and header go. Id 0 (or none, or one that
-- no longer exists) does nothing. A settled transaction is refused: undoing
-- it is the cancellation of a settlement, not this.
CREATE OR REPLACE PROCEDURE pkg_transacao_liquidacao.cancela_transacao_liquidacao(p_id_transacao_liquidacao numeric)
LANGUAGE plpgsql AS $$
BEGIN
    IF coalesce(p_id_transacao_liquidacao, 0) = 0 THEN
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM korva_fin.transacao_liquidacao t
                WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao AND t.liquidada = 1) THEN
        RAISE EXCEPTION 'Transação de liquidação % já liquidada.', p_id_transacao_liquidacao;
    END IF;
    DELETE FROM korva_fin.transacao_recebimento r
     WHERE r.id_transacao_tipo_baixa IN (SELECT b.id_transacao_tipo_baixa FROM korva_fin.transacao_tipo_baixa b
                                          WHERE b.id_transacao_liquidacao = p_id_transacao_liquidacao);
    DELETE FROM korva_fin.transacao_tipo_baixa b WHERE b.id_transacao_liquidacao = p_id_transacao_liquidacao;
    DELETE FROM korva_fin.transacao_titulo_receber t WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao;
    DELETE FROM korva_fin.transacao_receber_pagar t WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao;
    DELETE FROM korva_fin.transacao_liquidacao t WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao;
END;
$$;
