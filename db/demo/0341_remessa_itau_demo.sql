-- Demo electronic payment ready to send through the Itaú SISPAG remittance:
-- the company's account at bank 341 and one payment with two credits, a PIX
-- by key and one by QR code, a boleto, a utility bill, a GPS, a DARF Simples
-- and an IPVA. No account has a remittance folder: the run asks where to write the file.

UPDATE korva_mat.fornecedor
   SET email = 'financeiro@boavista.com.br', fone = '(65) 3322-1100'
 WHERE codigo_fornecedor = 1001;

INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia)
VALUES (341, 341, '0912', NULL)
ON CONFLICT (sequencial_agencia) DO NOTHING;

INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta)
VALUES (341, 341, 1, '45678', '9')
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

INSERT INTO korva_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa,
                                                      sequencial_paga_eletronico)
VALUES (341, NULL, 0)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
                                    data_emissao, data_vencimento, data_vencimento_original, valor_titulo)
SELECT 5340 + n, 1, CASE WHEN n = 2 THEN 1002 ELSE 1001 END, 'IT-' || n, DATE '2026-03-01', DATE '2026-03-20',
       DATE '2026-03-20', v
  FROM (VALUES (1, 1250.75), (2, 310.10), (3, 820.00), (4, 980.40), (5, 350.00), (6, 187.33), (7, 2200.00),
               (8, 450.00), (9, 1523.90)) AS t(n, v)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

-- The payee's bank data and, per modality, the PIX key, the boleto's parts
-- or the tax document.
INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
    modalidade_pagamento, finalidade_doc, codigo_banco, codigo_banco_fornecedor, codigo_agencia_fornecedor,
    digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido,
    tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_chave, chave_pix, pix_qrcode)
VALUES (7341, 5341, 1250.75, '01', '01', 341, '756', '4410', '2', '998877', '3', 'Agropecuária Boa Vista Ltda',
        'J', '45.997.418/0001-53', NULL, NULL, NULL),
       (7342, 5342, 310.10, '01', '01', 341, '341', '1441', NULL, '98877', '1', 'João Araújo', 'F',
        '529.982.247-25', NULL, NULL, NULL),
       (7343, 5343, 820.00, '45', '01', 341, '756', NULL, NULL, NULL, NULL, 'Agropecuária Boa Vista Ltda', 'J',
        '45.997.418/0001-53', '03', 'financeiro@boavista.com.br', NULL),
       (7344, 5344, 980.40, '47', '01', 341, '756', NULL, NULL, NULL, NULL, 'Agropecuária Boa Vista Ltda', 'J',
        '45.997.418/0001-53', NULL, '45997418000153',
        '00020126360014br.gov.bcb.pix0114459974180001535204000053039865406980.40')
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;

INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
    modalidade_pagamento, finalidade_doc, codigo_banco, codigo_banco_fornecedor, digito_codigo_barra,
    fator_vencimento, valor_documento, campo_livre, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador,
    razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_favorecido, tipo_pessoa_favorecido,
    cnpj_cpf_favorecido)
VALUES (7345, 5345, 350.00, '31', '01', 341, '237', '7', '1124', 350.00, '1091234567812345678901230',
        'Frigorífico Serra Azul Ltda', 'J', '11.222.333/0001-81', 'João Araújo', 'F', '529.982.247-25',
        'Agropecuária Boa Vista Ltda', 'J', '45.997.418/0001-53')
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;

INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
    modalidade_pagamento, finalidade_doc, codigo_banco, linha_digitavel_boleto, codigo_parametro_pag_inss,
    codigo_receita_tributo, tipo_contribuinte, id_contribuinte, nome_contribuinte, exercicio,
    valor_receita_bruta_acumulada, renavam, unidade_federativa, codigo_municipio, placa, numero_parcela_notificacao)
VALUES (7346, 5346, 187.33, '13', '01', 341, '83650000001-1 87330048000-5 12345678901-2 26032026001-9', NULL,
        NULL, NULL, NULL, 'Águas Cuiabá S.A.', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (7347, 5347, 2200.00, '17', '01', 341, NULL, '2100', NULL, '1', '11.222.333/0001-81',
        'Frigorífico Serra Azul Ltda', '032026', NULL, NULL, NULL, NULL, NULL, NULL),
       (7348, 5348, 450.00, '18', '01', 341, NULL, NULL, '6106', '2', '11.222.333/0001-81',
        'Frigorífico Serra Azul Ltda', '28022026', 10000.00, NULL, NULL, NULL, NULL, NULL),
       (7349, 5349, 1523.90, '25', '01', 341, NULL, NULL, NULL, '2', '11.222.333/0001-81',
        'Frigorífico Serra Azul Ltda', '2026', NULL, '00123456789', 'MT', '9067', 'ABC1D23', '1')
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;

INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, data_pagamento, numero_pagamento,
                                            sequencial_conta_corrente, situacao, tipo, remessa_pix)
VALUES (9341, 1, DATE '2026-03-20', 3, 341, 'A', 'E', 0)
ON CONFLICT (sequencial_pagamento) DO NOTHING;

INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento,
                                                 sequencial_titulo_pagar, id_titulo_pagar_modalidade)
SELECT 8340 + n, 9341, 5340 + n, 7340 + n FROM generate_series(1, 9) AS n
ON CONFLICT (sequencial_item_pagamento) DO NOTHING;
