-- The coupon cancellation, voiding and printing (driven by the point of sale,
-- outside the system): till 1225 of company 1 prints through the manager
-- ("E", printer "Caixa 3") and closed its cash yesterday at 18:00; coupon
-- 122501 (A, made today: may be cancelled), 122502 (A, made before the
-- closing: refused), 122503 (C, with its protocol). An active store-credit
-- payment form (SEFAZ code 05) puts a cancelled coupon's receipts back to send.
INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo, modo_integracao, tipo_emissao,
                           nfce_impressora, forma_impressao, serie_nota) VALUES
    (1225, 1, 'Caixa 3 - Loja da fábrica', 1, 'ONLINE', '1', 'Caixa 3', 'E', '3')
ON CONFLICT (sequencial_pdv) DO NOTHING;
INSERT INTO korva_pdv.fechamento (sequencial_fechamento, sequencial_pdv, data_fechamento) VALUES
    (1225, 1225, date_trunc('day', korva.agora()) - INTERVAL '6 hours')
ON CONFLICT (sequencial_fechamento) DO NOTHING;
INSERT INTO korva_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz, ativo) VALUES
    (122505, 'Crédito loja', '05', 1)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, situacao, chave_acesso,
                             tipo_emissao_nfce, data_emissao, numero_protocolo, data_autorizacao, criacao_user,
                             criacao_data, situacao_cupom_ignorado, cancelamento_data, cancelamento_motivo,
                             cancelamento_user, cancelamento_protocolo) VALUES
    (122501, 1, 1225, 12251, 'A', '51240511222333000181650030000122511000122510', 1, korva.agora(),
     '151240000122511', korva.agora(), 'SUPERVISOR', korva.agora(), 'N', NULL, NULL, NULL, NULL),
    (122502, 1, 1225, 12252, 'A', '51240511222333000181650030000122521000122525', 1,
     korva.agora() - INTERVAL '1 day', '151240000122521', korva.agora() - INTERVAL '1 day', 'SUPERVISOR',
     date_trunc('day', korva.agora()) - INTERVAL '10 hours', 'N', NULL, NULL, NULL, NULL),
    (122503, 1, 1225, 12253, 'C', '51240511222333000181650030000122531000122530', 1, korva.agora(),
     '151240000122531', korva.agora(), 'SUPERVISOR', korva.agora(), 'N', korva.agora(), 'Cliente desistiu da compra',
     'SUPERVISOR', '151240000122539')
ON CONFLICT (id_cupom) DO NOTHING;
INSERT INTO korva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem,
                                         recebimento_enviado) VALUES
    (1225011, 122501, 122505, 35.90, 'M', 1),
    (1225021, 122502, 122505, 12.00, 'M', 1)
ON CONFLICT DO NOTHING;
