-- Stand-in: stores what a settlement transaction received under one kind.
-- A key without a row and an amount makes the row under that key; a row
-- takes the amount, change, voucher, payment date and invoice number; an
-- amount of 0 drops the row and the receipts under it. Key 0 (or none) with
-- amount 0 does nothing. A settled transaction, a negative amount or change
-- and a payment date outside 1900-2099 are refused.
CREATE OR REPLACE PROCEDURE pkg_transacao_liquidacao.gera_transacao_tipo_baixa(
    p_id_transacao_tipo_baixa numeric, p_id_transacao_liquidacao numeric, p_codigo_tipo_baixa numeric,
    p_valor numeric, p_valor_troco_cheque numeric, p_numero_comprovante_retencao varchar,
    p_data_pagamento timestamp, p_numero_fatura varchar)
LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM korva_fin.transacao_liquidacao t
                WHERE t.id_transacao_liquidacao = p_id_transacao_liquidacao AND t.liquidada = 1) THEN
        RAISE EXCEPTION 'Transação de liquidação % já liquidada.', p_id_transacao_liquidacao;
    END IF;
    IF p_valor < 0 THEN
        RAISE EXCEPTION 'O valor do tipo de baixa não pode ser negativo!';
    END IF;
    IF p_valor_troco_cheque < 0 THEN
        RAISE EXCEPTION 'O valor do troco não pode ser negativo!';
    END IF;
    IF p_data_pagamento::date NOT BETWEEN DATE '1900-01-01' AND DATE '2099-12-31' THEN
        RAISE EXCEPTION 'Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099.';
    END IF;

    IF coalesce(p_valor, 0) = 0 THEN
        DELETE FROM korva_fin.transacao_recebimento r WHERE r.id_transacao_tipo_baixa = p_id_transacao_tipo_baixa;
        DELETE FROM korva_fin.transacao_tipo_baixa b WHERE b.id_transacao_tipo_baixa = p_id_transacao_tipo_baixa;
        RETURN;
    END IF;

    UPDATE korva_fin.transacao_tipo_baixa b
       SET valor = p_valor,
           valor_troco_cheque = coalesce(p_valor_troco_cheque, 0),
           numero_comprovante_retencao = p_numero_comprovante_retencao,
           data_pagamento = p_data_pagamento,
           numero_fatura = p_numero_fatura
     WHERE b.id_transacao_tipo_baixa = p_id_transacao_tipo_baixa;
    IF NOT FOUND THEN
        INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, codigo_tipo_baixa,
                                                    valor, valor_troco_cheque, numero_comprovante_retencao,
                                                    data_pagamento, numero_fatura)
        VALUES (CASE WHEN coalesce(p_id_transacao_tipo_baixa, 0) = 0 THEN nextval('korva_fin.sq_transacao_tipo_baixa')
                     ELSE p_id_transacao_tipo_baixa END,
                p_id_transacao_liquidacao, p_codigo_tipo_baixa, p_valor, coalesce(p_valor_troco_cheque, 0),
                p_numero_comprovante_retencao, p_data_pagamento, p_numero_fatura);
    END IF;
END;
$$;
