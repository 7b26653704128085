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

-- Stand-in: undoes a settlement transaction, settled or not, for the origin
-- given ('LTR' from the cancellation window). Of a settled one everything
-- its settlement wrote goes: the title receipts and their links, the bank
-- movements its receipt kinds made, and the titles return to open (less
-- what the receipts had paid); then the transaction itself, as the
-- one-argument form does. Id 0 (or one that no longer exists) does nothing.
CREATE OR REPLACE PROCEDURE pkg_transacao_liquidacao.cancela_transacao_liquidacao(
    p_id_transacao_liquidacao numeric, p_origem_lancamento varchar)
LANGUAGE plpgsql AS $$
DECLARE
    v_recebimentos numeric[];
    v_movimentos numeric[];
BEGIN
    IF coalesce(p_id_transacao_liquidacao, 0) = 0 THEN
        RETURN;
    END IF;
    SELECT array_agg(e.id_recebimento_fatura), array_agg(e.sequencial_movimento_bancario)
      INTO v_recebimentos, v_movimentos
      FROM korva_fin.transacao_baixas_efetuadas e
      JOIN korva_fin.transacao_titulo_receber t ON t.id_transacao_titulo_receber = e.id_transacao_titulo_receber
     WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao;
    -- The movements of its bank receipts, which the settlement made per receipt.
    v_movimentos := v_movimentos || ARRAY(
        SELECT r.sequencial_movimento_bancario FROM korva_fin.transacao_recebimento r
          JOIN korva_fin.transacao_tipo_baixa b USING (id_transacao_tipo_baixa)
         WHERE b.id_transacao_liquidacao = p_id_transacao_liquidacao AND r.sequencial_movimento_bancario IS NOT NULL);

    UPDATE korva_fin.titulo_receber r
       SET valor_recebido = nullif(greatest(coalesce(r.valor_recebido, 0) - v.pago, 0), 0),
           data_baixa = NULL, codigo_tipo_baixa = NULL, usuario_baixa = NULL
      FROM (SELECT f.sequencial_titulo_receber, sum(coalesce(f.valor_liquido, 0)) pago
              FROM korva_fin.recebimento_fatura f
             WHERE f.id_recebimento_fatura IN (SELECT unnest(v_recebimentos))
             GROUP BY f.sequencial_titulo_receber) v
     WHERE r.sequencial_titulo_receber = v.sequencial_titulo_receber;

    DELETE FROM korva_fin.transacao_baixas_efetuadas e
     USING korva_fin.transacao_titulo_receber t
     WHERE t.id_transacao_titulo_receber = e.id_transacao_titulo_receber
       AND t.id_transacao_liquidacao = p_id_transacao_liquidacao;
    DELETE FROM korva_fin.recebimento_fatura f
     WHERE f.id_recebimento_fatura IN (SELECT unnest(v_recebimentos));
    DELETE FROM korva_fin.movimento_bancario m
     WHERE m.sequencial_movimento_bancario IN (SELECT unnest(v_movimentos));

    UPDATE korva_fin.transacao_liquidacao t SET liquidada = 0
     WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao;
    CALL pkg_transacao_liquidacao.cancela_transacao_liquidacao(p_id_transacao_liquidacao);
END;
$$;
