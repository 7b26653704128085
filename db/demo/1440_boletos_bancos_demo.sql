-- Boletos of the banks composed through an operation or agreement and of
-- Safra: Safra (422), Daycoval (707), Fibra (224), ABC Brasil (246) and Pine
-- (643), each with an account of its own numbering its boletos and one open
-- title of customer 1002 due 15/07/2024 (keys 14422, 14707, 14224, 14246 and
-- 14643). Daycoval's account prints the nosso número with its digit; Pine's
-- with the bank's standard form.
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES
    (707, 'Banco Daycoval'), (224, 'Banco Fibra'), (246, 'Banco ABC Brasil'), (643, 'Banco Pine')
ON CONFLICT DO NOTHING;
UPDATE korva_fin.banco SET tipo_numeracao_boleto = 'C' WHERE codigo_banco IN (422, 707, 224, 246, 643);

INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) VALUES
    (14422, 422, '1980', '0'), (14707, 707, '1234', '5'), (14224, 224, '0001', NULL), (14246, 246, '0001', NULL),
    (14643, 643, '0001', NULL)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta,
                                      nome, codigo_cedente, digito_cedente, codigo_operacao, codigo_convenio_pagamento,
                                      numero_boleto, imprime_digito_verificador, nosso_numero_regra_padrao) VALUES
    (14422, 14422, 1, '00582837', '2', 'SAFRA COBRANÇA', '5828372', NULL, NULL, NULL, 15736, 0, 0),
    (14707, 14707, 1, '1234567', '8', 'DAYCOVAL COBRANÇA', '123456', '7', '1234567', NULL, 100, 1, 0),
    (14224, 14224, 1, '7654321', '0', 'FIBRA COBRANÇA', '765432', NULL, '7654321', NULL, 4320, 0, 0),
    (14246, 14246, 1, '1122334', '5', 'ABC COBRANÇA', '112233', NULL, NULL, '1122334', 98, 0, 0),
    (14643, 14643, 1, '2233445', '6', 'PINE COBRANÇA', '223344', NULL, NULL, '2233445', 12344, 0, 1)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.carteira (codigo_carteira, descricao, carteira_impressao, especie_boleto, tipo_cobranca, dias_protesto) VALUES
    (14422, 'Safra 02', '02', 'DM', 1, 0), (14707, 'Daycoval 121', '121', 'DM', 1, 0), (14224, 'Fibra 110', '110', 'DM', 1, 0),
    (14246, 'ABC 110', '110', 'DM', 1, 0), (14643, 'Pine 112', '112', 'DM', 1, 0)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_carteira, multa, percentual_mora_diaria,
                                        cobranca_registrada) VALUES
    (14422, 'COBRANÇA SAFRA', 'CO', 14422, 2, 0.033, 1), (14707, 'COBRANÇA DAYCOVAL', 'CO', 14707, 2, 0.033, 1),
    (14224, 'COBRANÇA FIBRA', 'CO', 14224, 2, 0.033, 1), (14246, 'COBRANÇA ABC', 'CO', 14246, 2, 0.033, 1),
    (14643, 'COBRANÇA PINE', 'CO', 14643, 2, 0.033, 1)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                      codigo_banco, id_especie_cobranca, sequencial_conta_corrente, numero_titulo,
                                      data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria)
SELECT c, 1, 1, 1002, c - 14000, c, c, 'B' || (c - 14000) || '/1', DATE '2024-06-15', DATE '2024-07-15', DATE '2024-07-15',
       1234.50, 2, 0.41
  FROM unnest(ARRAY[14422, 14707, 14224, 14246, 14643]) c
ON CONFLICT DO NOTHING;
