-- Demo electronic payments ready to send through the remittances of banks
-- 001 and 399: payment 9301 on the company's account at bank 001 (credit,
-- TED, a boleto without document value, an FGTS bill and five taxes) and
-- payment 9302 on its account at bank 399 (two credits, a boleto and an INSS
-- payment). No account has a remittance folder: the run asks where to write the file.

INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor)
VALUES (1, 'Banco do Brasil', 'CNAB 240'),
       (399, 'HSBC Bank Brasil', 'CNAB 240')
ON CONFLICT (codigo_banco) DO NOTHING;

INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia)
VALUES (101, 1, '3320', '7'),
       (399, 399, '0412', '0')
ON CONFLICT (sequencial_agencia) DO NOTHING;

INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, codigo_convenio_pagfor)
VALUES (101, 101, 1, '45120', 'X', '887766'),
       (399, 399, 1, '654321', '89', NULL)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

INSERT INTO korva_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa,
                                                      sequencial_paga_eletronico, identificacao_empresa)
VALUES (101, NULL, 0, NULL),
       (399, NULL, 0, '4321')
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
                                    data_emissao, data_vencimento, data_vencimento_original, valor_titulo)
SELECT n, 1, CASE WHEN n % 2 = 0 THEN 1002 ELSE 1001 END, 'DEMO-' || n, DATE '2026-03-02', DATE '2026-03-20',
       DATE '2026-03-20', 100
  FROM generate_series(5301, 5313) n
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

-- Bank 001.
INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
    modalidade_pagamento, finalidade_doc, codigo_banco, codigo_banco_fornecedor, codigo_agencia_fornecedor,
    digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, codigo_compensacao,
    campo_livre, digito_codigo_barra, fator_vencimento, valor_documento, codigo_indice, codigo_barra_boleto,
    pagamento_fgts, id_fgts, numero_lacre_conect_social, digito_lacre_conect_social, codigo_receita_tributo,
    tipo_contribuinte, id_contribuinte, nome_contribuinte, exercicio, numero_referencia_tributo,
    valor_receita_bruta_acumulada, valor_outras_entidades, inscricao_estadual_tributo, codigo_divida_ativa,
    numero_parcela_notificacao)
VALUES (7301, 5301, 1250.75, '01', '20', 1, '237', '4410', '2', '998877', '3', '000', NULL, NULL, NULL, NULL,
        NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (7302, 5302, 6200.00, '03', '20', 1, '341', '0295', '1', '44556', '7', '018', NULL, NULL, NULL, NULL,
        NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (7303, 5303, 350.00, '31', '98', 1, '341', NULL, NULL, NULL, NULL, NULL, '1091234567812345678901230',
        '7', '1124', 0, 9, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        NULL),
       (7304, 5304, 812.40, '11', '98', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        '85800000008124000001111222233334444555566667', 1, 'FGTS0312', '123456789', '07', '0181', '1',
        '11.222.333/0001-81', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (7305, 5305, 1530.00, '16', '98', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        NULL, 0, NULL, NULL, NULL, '5952', '02', '11.222.333/0001-81', 'Frigorífico Serra Azul Ltda',
        '03202026', '4455', NULL, 0, NULL, NULL, NULL),
       (7306, 5306, 2210.00, '17', '98', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        NULL, 0, NULL, NULL, NULL, '2100', '01', '11.222.333/0001-81', 'Frigorífico Serra Azul Ltda',
        '032026', NULL, NULL, 120.00, NULL, NULL, NULL),
       (7307, 5307, 540.00, '18', '98', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        0, NULL, NULL, NULL, '6106', '02', '11.222.333/0001-81', 'Frigorífico Serra Azul Ltda', '03202026', NULL,
        10000.00, 0, NULL, NULL, NULL),
       (7308, 5308, 318.00, '21', '98', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        0, NULL, NULL, NULL, '0810', '02', '11.222.333/0001-81', 'Frigorífico Serra Azul Ltda', '2026', NULL,
        NULL, 0, '77.123.456', NULL, NULL),
       (7309, 5309, 975.30, '22', '98', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        0, NULL, NULL, NULL, '0462', '02', '11.222.333/0001-81', 'Frigorífico Serra Azul Ltda', '2026', NULL,
        NULL, 0, '111.222.333.444', '0', '1')
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;

-- Bank 399.
INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
    modalidade_pagamento, finalidade_doc, codigo_banco, codigo_banco_fornecedor, codigo_agencia_fornecedor,
    digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, codigo_compensacao,
    campo_livre, digito_codigo_barra, fator_vencimento, valor_documento, codigo_parametro_pag_inss)
VALUES (7310, 5310, 1250.75, '01', '01', 399, '237', '4410', '2', '998877', '3', '000', NULL, NULL, NULL, NULL,
        NULL),
       (7311, 5311, 99.90, '01', '01', 399, '001', '3320', '7', '10293', '4', '000', NULL, NULL, NULL, NULL, NULL),
       (7312, 5312, 350.00, '31', '01', 399, '341', NULL, NULL, NULL, NULL, NULL, '1091234567812345678901230', '7',
        '1124', 350.00, NULL),
       (7313, 5313, 1480.00, '34', '01', 399, '399', '0412', '0', '777888', '1', '000', NULL, NULL, NULL, NULL,
        '2100')
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;

INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, data_pagamento, numero_pagamento,
                                            sequencial_conta_corrente, situacao, tipo, remessa_pix)
VALUES (9301, 1, DATE '2026-03-20', 4, 101, 'A', 'E', 0),
       (9302, 1, DATE '2026-03-20', 5, 399, 'A', 'E', 0)
ON CONFLICT (sequencial_pagamento) DO NOTHING;

INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento,
                                                 sequencial_titulo_pagar, id_titulo_pagar_modalidade)
SELECT 8000 + n - 5000, CASE WHEN n <= 5309 THEN 9301 ELSE 9302 END, n, 7000 + n - 5000
  FROM generate_series(5301, 5313) n
ON CONFLICT (sequencial_item_pagamento) DO NOTHING;
