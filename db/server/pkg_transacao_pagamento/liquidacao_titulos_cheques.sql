-- Stand-in: a payment with the company's own cheques: one cheque movement
-- (species 'CHE') per cheque of the split in the session's
-- korva_fin.temp_pag_cheques, with its value, document, payee and due date;
-- without a split one cheque of the net sum (document '-' until printed).
-- See liquida_transacao. The receipt key and the keep-values flag of the
-- withholding form are accepted; the withholding receipt is completed by its
-- own routine.
CREATE OR REPLACE PROCEDURE pkg_transacao_pagamento.liquidacao_titulos_cheques(p_id_transacao_pagamento numeric)
LANGUAGE plpgsql AS $$
BEGIN
    CALL pkg_transacao_pagamento.liquida_transacao(p_id_transacao_pagamento, 'CHE', '-', true, true);
END;
$$;

CREATE OR REPLACE PROCEDURE pkg_transacao_pagamento.liquidacao_titulos_cheques(
    p_id_transacao_pagamento numeric, p_comprovante_retencao numeric, p_manter_valor_cheques numeric)
LANGUAGE plpgsql AS $$
BEGIN
    IF p_comprovante_retencao IS NULL THEN
        RAISE EXCEPTION 'Comprovante de retenção não informado na transação de pagamento %.', p_id_transacao_pagamento;
    END IF;
    CALL pkg_transacao_pagamento.liquida_transacao(p_id_transacao_pagamento, 'CHE', '-', true, true);
END;
$$;
