-- Numbered cheques of March 2024 on an account of bank 341, for the
-- issued-cheque list and the cheque receipts: one cheque paying three titles,
-- one paying a customer's title, one paying no title.
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'Itaú Unibanco')
ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia)
VALUES (2601, 341, '2601', '3')
ON CONFLICT (sequencial_agencia) DO NOTHING;
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome)
VALUES (2601, 2601, 1, '26010', '5', 'Conta de cheques emitidos')
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

UPDATE korva_fis.empresa SET cidade = coalesce(cidade, 'Cuiabá') WHERE codigo_empresa = 1;

INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, cidade, endereco, numero, situacao,
                                  codigo_conta_contabil)
VALUES (2601, 'Fazenda Santa Clara', '12345678000195', 'MT', 'Várzea Grande', 'Estrada do Capão', 'km 4', 'A', 21010)
ON CONFLICT (codigo_fornecedor) DO NOTHING;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf, codigo_conta_contabil)
VALUES (2601, 'Casa de Carnes Primavera', '98765432000110', 'MT', 11050)
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (1, 'DUP', 'Duplicata')
ON CONFLICT (sequencial_especie_titulo) DO NOTHING;

INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local,
                                    codigo_fornecedor, codigo_cliente, sequencial_especie_titulo, valor,
                                    data_emissao, data_vencimento, data_vencimento_original, origem, codigo_banco)
VALUES (2601, 'NF-26011', 1, 1, 2601, NULL, 1, 1000, DATE '2024-02-20', DATE '2024-03-05', DATE '2024-03-05', 'D', 341),
       (2602, 'NF-26012', 1, 1, 2601, NULL, 1, 1500, DATE '2024-02-20', DATE '2024-03-05', DATE '2024-03-05', 'D', 341),
       (2603, 'NF-26013', 1, 1, 2601, NULL, 1, 800, DATE '2024-02-21', DATE '2024-03-05', DATE '2024-03-05', 'D', 341),
       (2604, 'DV-26014', 1, 1, NULL, 2601, 1, 420, DATE '2024-02-25', DATE '2024-03-12', DATE '2024-03-12', 'D', 341)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie,
                                          documento, valor, codigo_empresa, codigo_especie_movimento, nominal)
VALUES (2601, 2601, DATE '2024-03-05', 'CHE', '026001', 3240, 1, 'CHE', 'Fazenda Santa Clara'),
       (2602, 2601, DATE '2024-03-12', 'CHE', '026002', 420, 1, 'CHE', 'Casa de Carnes Primavera'),
       (2603, 2601, DATE '2024-03-15', 'CHE', '026003', 185.50, 1, 'CHE', 'Posto Rodovia')
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;

INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
                                        sequencial_movimento_bancario, data_pagamento, valor_bruto, valor_acrescimo,
                                        valor_desconto, valor_pago, moeda_pagamento)
VALUES (2601, 2601, 2601, DATE '2024-03-05', 1000, 0, 20, 980, 1),
       (2602, 2602, 2601, DATE '2024-03-05', 1500, 0, 40, 1460, 1),
       (2603, 2603, 2601, DATE '2024-03-05', 800, 0, 0, 800, 1),
       (2604, 2604, 2602, DATE '2024-03-12', 420, 0, 0, 420, 1)
ON CONFLICT (sequencial_pagamento_titulo) DO NOTHING;
