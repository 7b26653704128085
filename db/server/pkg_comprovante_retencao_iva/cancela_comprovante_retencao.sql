-- Stand-in: the withholding receipts of the payment transactions that paid a
-- title (korva_fin.transacao_titulo_pagar) go, with their title rows.
-- Nothing for a title without one. Commits nothing.
CREATE OR REPLACE PROCEDURE pkg_comprovante_retencao_iva.cancela_comprovante_retencao(p_sequencial_titulo_pagar numeric)
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM korva_fis.comprovante_retencao_iva_titulo c
     WHERE c.id_relacionamento_retencao_iva IN (
           SELECT r.id_relacionamento_retencao_iva FROM korva_fis.comprovante_retencao_iva r
            WHERE r.id_transacao_pagamento IN (SELECT l.id_transacao_pagamento FROM korva_fin.transacao_titulo_pagar l
                                                WHERE l.sequencial_titulo_pagar = p_sequencial_titulo_pagar));
    DELETE FROM korva_fis.comprovante_retencao_iva r
     WHERE r.id_transacao_pagamento IN (SELECT l.id_transacao_pagamento FROM korva_fin.transacao_titulo_pagar l
                                         WHERE l.sequencial_titulo_pagar = p_sequencial_titulo_pagar);
END;
$$;
