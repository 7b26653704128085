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
-- given ('LTR' from the cancellation window; 'LTP' below). Of a settled one everything
-- its settlement wrote goes: the title receipts and their links, the bank
-- movements its receipt kinds made (no receipt keeps their keys, so a
-- mirror's copy makes its own again), the cheques it filed, the conversion
-- titles it opened, the titles payable its offset paid (with that payment
-- transaction), and the titles return to open (less what the receipts had
-- paid); then the transaction itself, as the one-argument form does.
-- A cheque or conversion title used since refuses it all. An unsettled one
-- goes as the one-argument form removes it. Id 0 (or one that no longer
-- exists) does nothing.
CREATE OR REPLACE PROCEDURE pkg_transacao_liquidacao.cancela_transacao_liquidacao(
    p_id_transacao_liquidacao numeric, p_origem_lancamento varchar)
LANGUAGE plpgsql AS $$
DECLARE
    v_recebimentos numeric[];
    v_movimentos numeric[];
    v_cheques numeric[] := '{}';
    v_conversoes numeric[];
    v_rec record;
    v_cheque numeric;
    v_usado text;
    v_pagamento numeric;
BEGIN
    IF coalesce(p_id_transacao_liquidacao, 0) = 0 THEN
        RETURN;
    END IF;
    -- Origin 'LTP': an offset made by the payment of titles payable. Only the
    -- receivable side is undone here (each receivable gives back what the
    -- offset settled of it); the payments, their transaction and the link are
    -- the payment window's to remove (it deletes the receipt the link names
    -- too, which may be gone by then).
    IF p_origem_lancamento = 'LTP' THEN
        -- The receipts tied to the settled titles go with their ties, else
        -- they would hold the titles in place or stay behind as receipts.
        SELECT array_agg(e.id_recebimento_fatura) INTO v_recebimentos
          FROM korva_fin.transacao_baixas_efetuadas e
          JOIN korva_fin.transacao_titulo_receber t ON t.id_transacao_titulo_receber = e.id_transacao_titulo_receber
         WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao;
        DELETE FROM korva_fin.transacao_baixas_efetuadas e
         USING korva_fin.transacao_titulo_receber t
         WHERE t.id_transacao_titulo_receber = e.id_transacao_titulo_receber
           AND t.id_transacao_liquidacao = p_id_transacao_liquidacao;
        DELETE FROM korva_fin.recebimento_fatura f
         WHERE f.id_recebimento_fatura = ANY (coalesce(v_recebimentos, '{}'))
           AND NOT EXISTS (SELECT 1 FROM korva_fin.transacao_baixas_efetuadas e
                            WHERE e.id_recebimento_fatura = f.id_recebimento_fatura);
        UPDATE korva_fin.titulo_receber r
           SET valor_recebido = greatest(coalesce(r.valor_recebido, 0) - v.pago, 0), data_baixa = NULL
          FROM (SELECT t.sequencial_titulo_receber, sum(coalesce(t.valor_liquidado, 0)) pago
                  FROM korva_fin.transacao_titulo_receber t
                 WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao
                 GROUP BY t.sequencial_titulo_receber) v
         WHERE r.sequencial_titulo_receber = v.sequencial_titulo_receber;
        DELETE FROM korva_fin.transacao_receber_pagar t WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao;
        UPDATE korva_fin.transacao_liquidacao t SET liquidada = 0
         WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao;
        CALL pkg_transacao_liquidacao.cancela_transacao_liquidacao(p_id_transacao_liquidacao);
        RETURN;
    END IF;
    -- An unsettled one (a mirror) posted nothing: what its receipts name
    -- belongs to the settled model.
    IF NOT EXISTS (SELECT 1 FROM korva_fin.transacao_liquidacao t
                    WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao AND t.liquidada = 1) THEN
        CALL pkg_transacao_liquidacao.cancela_transacao_liquidacao(p_id_transacao_liquidacao);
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

    -- The cheques it filed: one row each, found by what the cheque entry
    -- keeps unique per company (bank, branch, account, number).
    FOR v_rec IN
        SELECT r.* FROM korva_fin.transacao_recebimento r
          JOIN korva_fin.transacao_tipo_baixa b USING (id_transacao_tipo_baixa)
          JOIN korva_fin.tipo_baixa k ON k.codigo_tipo_baixa = b.codigo_tipo_baixa
          JOIN korva_fin.transacao_liquidacao t ON t.id_transacao_liquidacao = b.id_transacao_liquidacao
         WHERE b.id_transacao_liquidacao = p_id_transacao_liquidacao AND k.tipo = 'C' AND t.liquidada = 1
         ORDER BY r.id_transacao_recebimento
    LOOP
        SELECT min(c.sequencial_cheque_pre) INTO v_cheque FROM korva_fin.cheque_pre c
         WHERE c.numero_cheque IS NOT DISTINCT FROM v_rec.numero_cheque
           AND c.codigo_banco IS NOT DISTINCT FROM v_rec.codigo_banco
           AND c.codigo_agencia IS NOT DISTINCT FROM v_rec.codigo_agencia
           AND c.conta IS NOT DISTINCT FROM v_rec.numero_conta
           AND c.valor IS NOT DISTINCT FROM v_rec.valor
           AND c.sequencial_cheque_pre <> ALL (v_cheques);
        IF v_cheque IS NOT NULL THEN
            v_cheques := v_cheques || v_cheque;
        END IF;
    END LOOP;
    SELECT min(coalesce(nullif(trim(c.numero_cheque), ''), c.sequencial_cheque_pre::text)) INTO v_usado
      FROM korva_fin.cheque_pre c
     WHERE c.sequencial_cheque_pre = ANY (v_cheques)
       AND (EXISTS (SELECT 1 FROM korva_fin.link_recebimento_cheque l
                     WHERE l.sequencial_cheque_pre = c.sequencial_cheque_pre)
            OR EXISTS (SELECT 1 FROM korva_fin.credito_identificado_cheque i
                        WHERE i.sequencial_cheque_pre = c.sequencial_cheque_pre));
    IF v_usado IS NOT NULL THEN
        RAISE EXCEPTION 'Cheque % já movimentado: desfaça o movimento antes do cancelamento.', v_usado;
    END IF;

    -- The conversion titles and promissory notes it opened.
    SELECT array_agg(r.sequencial_titulo_receber) INTO v_conversoes
      FROM korva_fin.transacao_recebimento r
      JOIN korva_fin.transacao_tipo_baixa b USING (id_transacao_tipo_baixa)
      JOIN korva_fin.tipo_baixa k ON k.codigo_tipo_baixa = b.codigo_tipo_baixa
      JOIN korva_fin.transacao_liquidacao t ON t.id_transacao_liquidacao = b.id_transacao_liquidacao
     WHERE b.id_transacao_liquidacao = p_id_transacao_liquidacao AND k.tipo IN ('V', 'P') AND t.liquidada = 1
       AND r.sequencial_titulo_receber IS NOT NULL;
    SELECT min(coalesce(nullif(trim(c.numero_titulo), ''), c.sequencial_titulo_receber::text)) INTO v_usado
      FROM korva_fin.titulo_receber c
     WHERE c.sequencial_titulo_receber = ANY (coalesce(v_conversoes, '{}'))
       AND (coalesce(c.valor_recebido, 0) <> 0
            OR EXISTS (SELECT 1 FROM korva_fin.recebimento_fatura f
                        WHERE f.sequencial_titulo_receber = c.sequencial_titulo_receber)
            OR EXISTS (SELECT 1 FROM korva_fin.recebimento_titulo f
                        WHERE f.sequencial_titulo_receber = c.sequencial_titulo_receber));
    IF v_usado IS NOT NULL THEN
        RAISE EXCEPTION 'Título de conversão % já recebido: desfaça o recebimento antes do cancelamento.', v_usado;
    END IF;

    UPDATE korva_fin.titulo_receber r
       SET valor_recebido = greatest(coalesce(r.valor_recebido, 0) - v.pago, 0),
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
    UPDATE korva_fin.transacao_recebimento r SET sequencial_movimento_bancario = NULL
     WHERE r.sequencial_movimento_bancario IN (SELECT unnest(v_movimentos));
    DELETE FROM korva_fin.cheque_pre c WHERE c.sequencial_cheque_pre = ANY (v_cheques);
    DELETE FROM korva_fin.titulo_receber c
     WHERE c.sequencial_titulo_receber = ANY (coalesce(v_conversoes, '{}'));

    -- The titles payable its offset paid, through the payment transaction
    -- the link names: only what that payment recorded as done (its offset
    -- rows) is undone; the titles open again less that part.
    SELECT l.id_transacao_pagamento INTO v_pagamento FROM korva_fin.transacao_receber_pagar l
     WHERE l.id_transacao_liquidacao = p_id_transacao_liquidacao;
    IF v_pagamento IS NOT NULL AND EXISTS (SELECT 1 FROM korva_fin.transacao_pagar_efetuada e
                                            WHERE e.id_transacao_pagamento = v_pagamento
                                              AND e.id_pagamento_fatura IS NOT NULL) THEN
        UPDATE korva_fin.titulo_pagar p
           SET valor_pago = nullif(greatest(coalesce(p.valor_pago, 0) - v.pago, 0), 0),
               data_baixa = NULL,
               codigo_tipo_baixa = CASE WHEN coalesce(p.valor_pago, 0) - v.pago > 0 THEN p.codigo_tipo_baixa END,
               usuario_baixa = CASE WHEN coalesce(p.valor_pago, 0) - v.pago > 0 THEN p.usuario_baixa END
          FROM (SELECT f.sequencial_titulo_pagar, sum(coalesce(f.valor_pago, 0)) pago
                  FROM korva_fin.transacao_pagar_efetuada e
                  JOIN korva_fin.pagamento_fatura f ON f.id_pagamento_fatura = e.id_pagamento_fatura
                 WHERE e.id_transacao_pagamento = v_pagamento
                 GROUP BY f.sequencial_titulo_pagar) v
         WHERE p.sequencial_titulo_pagar = v.sequencial_titulo_pagar;
        DELETE FROM korva_fin.pagamento_fatura f
         WHERE f.id_pagamento_fatura IN (SELECT e.id_pagamento_fatura FROM korva_fin.transacao_pagar_efetuada e
                                          WHERE e.id_transacao_pagamento = v_pagamento);
        DELETE FROM korva_fin.transacao_pagar_efetuada e WHERE e.id_transacao_pagamento = v_pagamento;
        DELETE FROM korva_fin.transacao_titulo_pagar l WHERE l.id_transacao_pagamento = v_pagamento;
        DELETE FROM korva_fin.transacao_pagamento p WHERE p.id_transacao_pagamento = v_pagamento;
    END IF;

    UPDATE korva_fin.transacao_liquidacao t SET liquidada = 0
     WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao;
    CALL pkg_transacao_liquidacao.cancela_transacao_liquidacao(p_id_transacao_liquidacao);
END;
$$;
