-- Stand-in: completes the withholding receipts linked to a payment: the
-- payment, supplier and date, the paid titles (for RETORNA_TITULOS_COMPROVANTE),
-- the transaction's total, and the withholding split by the company's 5% and
-- 10% shares of korva_fis.parametro_retencao_iva (all of it under the share
-- given when only one is). A payment without a linked receipt is refused.
-- Commits nothing.
CREATE OR REPLACE PROCEDURE pkg_comprovante_retencao_iva.gerar_comprovante_retencao_iva(
    p_id_transacao_pagamento numeric, p_codigo_fornecedor numeric, p_data_base date)
LANGUAGE plpgsql AS $$
DECLARE
    v_comp record;
    v_total numeric;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM korva_fis.relacionamento_comprovante r
                    WHERE r.id_transacao_pagamento = p_id_transacao_pagamento) THEN
        RAISE EXCEPTION 'Comprovante de retenção não vinculado à transação de pagamento %.',
                        coalesce(p_id_transacao_pagamento::text, '(nula)');
    END IF;
    SELECT coalesce(sum(l.valor_bruto), 0) INTO v_total
      FROM korva_fin.transacao_titulo_pagar l WHERE l.id_transacao_pagamento = p_id_transacao_pagamento;
    FOR v_comp IN
        SELECT i.id_relacionamento_retencao_iva, i.valor_transacao, p.retencao_aliquota_5, p.retencao_aliquota_10
          FROM korva_fis.relacionamento_comprovante r
          JOIN korva_fis.comprovante_retencao_iva i ON i.id_relacionamento_retencao_iva = r.id_comprovante_retencao
          LEFT JOIN korva_fis.parametro_retencao_iva p ON p.codigo_empresa = i.codigo_empresa
         WHERE r.id_transacao_pagamento = p_id_transacao_pagamento
    LOOP
        UPDATE korva_fis.comprovante_retencao_iva
           SET id_transacao_pagamento = p_id_transacao_pagamento, codigo_fornecedor = p_codigo_fornecedor,
               data_pagamento_fatura = p_data_base, valor_total_transacao = v_total,
               valor_total_retencao = coalesce(v_comp.valor_transacao, 0),
               valor_retencao5 = CASE WHEN coalesce(v_comp.retencao_aliquota_5, 0) + coalesce(v_comp.retencao_aliquota_10, 0) = 0
                                      THEN 0
                                      ELSE round(coalesce(v_comp.valor_transacao, 0) * coalesce(v_comp.retencao_aliquota_5, 0)
                                                 / (coalesce(v_comp.retencao_aliquota_5, 0) + coalesce(v_comp.retencao_aliquota_10, 0)), 2) END
         WHERE id_relacionamento_retencao_iva = v_comp.id_relacionamento_retencao_iva;
        UPDATE korva_fis.comprovante_retencao_iva
           SET valor_retencao10 = coalesce(valor_total_retencao, 0) - coalesce(valor_retencao5, 0)
         WHERE id_relacionamento_retencao_iva = v_comp.id_relacionamento_retencao_iva;
        DELETE FROM korva_fis.comprovante_retencao_iva_titulo WHERE id_relacionamento_retencao_iva = v_comp.id_relacionamento_retencao_iva;
        INSERT INTO korva_fis.comprovante_retencao_iva_titulo (id_relacionamento_retencao_iva, numero_titulo)
        SELECT DISTINCT v_comp.id_relacionamento_retencao_iva, t.numero_titulo
          FROM korva_fin.transacao_titulo_pagar l
          JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = l.sequencial_titulo_pagar
         WHERE l.id_transacao_pagamento = p_id_transacao_pagamento AND t.numero_titulo IS NOT NULL;
    END LOOP;
END;
$$;
