-- The "Títulos Pagos" tab of the payment window, today: a movement paying
-- three titles, a printed cheque, a reconciled movement, a payment with a
-- received cheque (kind 'T') and an offset against a receivable (origin
-- 'LTP'); company 1 splits own cheques (LIQUIDA_VARIOS_CHEQUES 1).
UPDATE korva_fin.parametros SET liquida_varios_cheques = 1 WHERE codigo_empresa = 1;

INSERT INTO korva_fin.titulo_pagar
    (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
     sequencial_especie_titulo, codigo_indice, valor, valor_titulo, data_emissao, data_vencimento_original,
     data_vencimento, origem, usuario_criacao, situacao_aprovacao, valor_pago, data_baixa, valor_carteira)
VALUES
    (8401, 'PP-01', 1, 1, 101, 1, 1, 1200.00, 1200.00, current_date - 20, current_date, current_date, 'D', 'SUPERVISOR', 'A', 1200.00, current_date, 0),
    (8402, 'PP-02', 1, 1, 102, 1, 1, 800.00, 800.00, current_date - 20, current_date, current_date, 'D', 'SUPERVISOR', 'A', 800.00, current_date, 0),
    (8403, 'PP-03', 1, 1, 103, 1, 1, 500.00, 500.00, current_date - 20, current_date, current_date, 'D', 'SUPERVISOR', 'A', 500.00, current_date, 0),
    (8404, 'PP-04', 1, 1, 101, 1, 1, 2300.00, 2300.00, current_date - 20, current_date, current_date, 'D', 'SUPERVISOR', 'A', 2300.00, current_date, 0),
    (8405, 'PP-05', 1, 1, 102, 1, 1, 640.00, 640.00, current_date - 20, current_date, current_date, 'D', 'SUPERVISOR', 'A', 640.00, current_date, 0),
    (8406, 'PP-06', 1, 1, 103, 1, 1, 900.00, 900.00, current_date - 20, current_date, current_date, 'D', 'SUPERVISOR', 'A', 900.00, current_date, 0),
    (8407, 'PP-07', 1, 1, 104, 1, 1, 450.00, 450.00, current_date - 20, current_date, current_date, 'D', 'SUPERVISOR', 'A', 450.00, current_date, 0)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie, documento,
                                          valor, situacao, codigo_empresa, nominal) VALUES
    (8411, 10, current_date, 'DEB', '-', 2500.00, 'N', 1, 'Diversos'),
    (8412, 10, current_date, 'CHE', '004512', 2300.00, 'N', 1, 'Fazenda Boa Vista'),
    (8413, 10, current_date, 'DEB', '-', 640.00, 'C', 1, 'Transportadora Rio Claro')
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                        data_pagamento, valor_bruto, valor_acrescimo, valor_desconto, valor_pago,
                                        codigo_tipo_baixa, usuario) VALUES
    (8421, 8401, 8411, current_date, 1200.00, 0, 0, 1200.00, 11, 'SUPERVISOR'),
    (8422, 8402, 8411, current_date, 800.00, 0, 0, 800.00, 11, 'SUPERVISOR'),
    (8423, 8403, 8411, current_date, 500.00, 0, 0, 500.00, 11, 'SUPERVISOR'),
    (8424, 8404, 8412, current_date, 2300.00, 0, 0, 2300.00, 11, 'SUPERVISOR'),
    (8425, 8405, 8413, current_date, 640.00, 0, 0, 640.00, 11, 'SUPERVISOR')
ON CONFLICT (sequencial_pagamento_titulo) DO NOTHING;

-- Received cheque 8450 paid title 8406 (transaction 8431); receivable 8460
-- was offset against title 8407 (transaction 8432, settlement 8441).
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, codigo_tipo_baixa, valor_bruto,
                                        valor_pago, valor_liquido, origem_lancamento, usuario) VALUES
    (8426, 8406, current_date, 14, 900.00, 900.00, 900.00, 'CHQ', 'SUPERVISOR'),
    (8427, 8407, current_date, 15, 450.00, 450.00, 450.00, 'LTP', 'SUPERVISOR')
ON CONFLICT (id_pagamento_fatura) DO NOTHING;
INSERT INTO korva_fin.transacao_pagar_efetuada (id_transacao_pagamento, sequencial_titulo_pagar, id_pagamento_fatura)
SELECT v.* FROM (VALUES (8431, 8406, 8426), (8432, 8407, 8427)) v(t, s, f)
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.transacao_pagar_efetuada e WHERE e.id_pagamento_fatura = v.f);
INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, codigo_agencia, conta, valor,
                                  data_vencimento, codigo_empresa, valor_baixado, data_baixa, codigo_tipo_baixa)
VALUES (8450, '000321', 1, '1234', '55501', 900.00, current_date, 1, 900.00, current_date, 14)
ON CONFLICT (sequencial_cheque_pre) DO NOTHING;
INSERT INTO korva_fin.transacao_liquidacao_cheque (id_transacao_liquidacao_cheque, id_transacao_pagamento, codigo_empresa,
                                                   codigo_empresa_local, data_base)
VALUES (8451, 8431, 1, 1, current_date) ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.transacao_liquidacao_cheque_pre (id_transacao_liquidacao_cheque, sequencial_cheque_pre, valor_baixado)
VALUES (8451, 8450, 900.00) ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, valor_recebido, data_baixa)
VALUES (8460, 1, 'CR-8460', 450.00, 450.00, current_date) ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, data, codigo_empresa, codigo_empresa_local, data_baixa,
                                            liquidada, origem_lancamento)
VALUES (8441, current_date, 1, 1, current_date, 1, 'LTP') ON CONFLICT (id_transacao_liquidacao) DO NOTHING;
INSERT INTO korva_fin.transacao_receber_pagar (id_transacao_liquidacao, id_transacao_pagamento, data_transacao)
VALUES (8441, 8432, current_date) ON CONFLICT (id_transacao_liquidacao) DO NOTHING;
INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao, sequencial_titulo_receber,
                                                valor_bruto, valor_liquido, valor_liquidado)
VALUES (8442, 8441, 8460, 450.00, 450.00, 450.00) ON CONFLICT (id_transacao_titulo_receber) DO NOTHING;
