-- Titles payable: a settled title with payments and a reversal, occurrence
-- kinds of each complement with a few occurrences, and an invoice whose
-- title and the invoice itself carry files.
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES
    (1, 'Pagamento bancário', 1, 'B'), (2, 'Cheque', 1, 'C'), (3, 'Compensação de fatura', 1, 'D')
ON CONFLICT (codigo_tipo_baixa) DO NOTHING;

INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie,
                                          documento, valor, situacao) VALUES
    (9001, 10, current_date - 40, 'TED', '880101', 1310.40, 'C'),
    (9002, 10, current_date - 38, 'CH', '000457', 1000.00, NULL),
    (9003, 10, current_date - 35, 'EST', '000457', 1000.00, NULL),
    (9004, 10, current_date - 31, 'TED', '880199', 1000.00, NULL)
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;

-- DEMO-03: paid in two parts; the cheque of the second was reversed and paid again.
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
    sequencial_movimento_bancario, data_pagamento, valor_bruto, valor_acrescimo, valor_desconto, valor_pago,
    moeda_pagamento, codigo_tipo_baixa, usuario, data_criacao) VALUES
    (9001, 6003, 9001, current_date - 40, 1310.40, 0, 0, 1310.40, 1, 1, 'SUPERVISOR', current_date - 40),
    (9004, 6003, 9004, current_date - 31, 1000.00, 0, 0, 1000.00, 1, 1, 'SUPERVISOR', current_date - 31)
ON CONFLICT (sequencial_pagamento_titulo) DO NOTHING;
INSERT INTO korva_fin.estorno_pagamento (id_estorno_pagamento, sequencial_movimento_estornado,
    sequencial_movimento_gerado, data, usuario, data_criacao)
VALUES (9001, 9002, 9003, current_date - 35, 'SUPERVISOR', current_date - 35)
ON CONFLICT (id_estorno_pagamento) DO NOTHING;
INSERT INTO korva_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, codigo_tipo_baixa,
    moeda_pagamento, valor_bruto, valor_acrescimo, valor_desconto, valor_pago, observacao)
SELECT 9001, 6003, 2, 1, 1000.00, 0, 0, 1000.00, 'Cheque devolvido'
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.estorno_pagamento_titulo WHERE id_estorno_pagamento = 9001);

INSERT INTO korva_fin.ocorrencia_pagar (codigo_ocorrencia, descricao, complemento, tipo_complemento,
                                        campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES
    (901, 'Prorrogação de vencimento', 1, 'D', NULL, NULL, 1),
    (902, 'Alteração do número do título', 1, 'C', 'U', NULL, 1),
    (903, 'Alteração do número no banco', 1, 'C', 'R', NULL, 1),
    (904, 'Protesto', 1, 'C', 'G', NULL, 0),
    (905, 'Sustar pagamento', 1, 'V', NULL, NULL, 0),
    (906, 'Abatimento', 1, 'N', 'A', 'A', 1),
    (907, 'Contato com o fornecedor', 0, NULL, NULL, NULL, 0)
ON CONFLICT (codigo_ocorrencia) DO NOTHING;

INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, codigo_ocorrencia,
    complemento, data, usuario, observacao, data_criacao) VALUES
    (9001, 6002, 907, '.', current_date - 12, 'SUPERVISOR', 'Fornecedor avisado do atraso', current_date - 12),
    (9002, 6002, 901, '30/06/2030', current_date - 11, 'SUPERVISOR', NULL, current_date - 11),
    (9003, 6002, 906, '150', current_date - 10, 'SUPERVISOR', 'Desconto por atraso na entrega', current_date - 10)
ON CONFLICT (id_historico_ocorrencia) DO NOTHING;
SELECT setval('korva_fin.sq_historico_ocorrencia', greatest(9100, (SELECT last_value FROM korva_fin.sq_historico_ocorrencia)));

-- Invoice 2 (Caixas de papelão) with its title; both carry a file.
INSERT INTO korva_fin.titulo_pagar
    (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
     sequencial_especie_titulo, codigo_indice, valor, valor_titulo, multa, mora_diaria, data_emissao,
     data_vencimento_original, data_vencimento, valor_pago, origem, usuario_criacao, situacao_aprovacao,
     tipo_desconto, numero_titulo_banco, modalidade_pagamento, observacao, valor_fechamento_cambio,
     sequencial_nota_entrada)
VALUES (6010, 'NF5540-1', 1, 1, 103, 2, 1, 12890.50, 12890.50, 0, 0, current_date - 8, current_date + 22,
        current_date + 22, 0, 'M', 'SUPERVISOR', 'N', 'P', '.', '00', 'Caixas de papelão', 0, 2)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
INSERT INTO korva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo,
                                           arquivo)
VALUES (9001, 6010, 'Boleto do fornecedor', 'boleto-5540.txt', convert_to('Boleto 5540 - vencimento em 22 dias', 'UTF8'))
ON CONFLICT (id_titulo_pagar_anexos) DO NOTHING;
SELECT setval('korva_fin.sq_titulo_pagar_anexos', greatest(9100, (SELECT last_value FROM korva_fin.sq_titulo_pagar_anexos)));
INSERT INTO korva_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo,
                                           arquivo)
VALUES (9001, 2, 'Pedido de compra', 'pedido-5540.txt', convert_to('Pedido 5540: 4.000 caixas', 'UTF8'))
ON CONFLICT (id_nota_entrada_anexos) DO NOTHING;
