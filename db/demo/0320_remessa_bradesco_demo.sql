-- Demo electronic payments of bank 237: the company's account 30 at a
-- Bradesco agency, a payment for the CNAB 240 remittance (credit in account,
-- TED, PIX transfer, PIX QR code, a boleto rebuilt from its due date, a bill
-- with FGTS and a DARF Simples) and a payment for the PagFor file (credit in
-- account, DOC, boleto and a transfer to the company's account 31). No
-- account has a remittance folder: the run asks where to write the file.
--
-- The bank row holds one layout, which the file check follows. It is set for
-- the CNAB 240 remittance; before sending the PagFor payment switch it with
--   UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 500' WHERE codigo_banco = 237;
-- (and back to 'CNAB 240' for the other one).

INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico,
                             versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, codigo_ispb)
VALUES (237, 'Banco Bradesco', 'CNAB 240', 'BRADESCO', '089', '01600', '60746948'),
       (341, 'Itaú Unibanco', 'CNAB 240', NULL, '040', '01600', '60701190')
ON CONFLICT (codigo_banco) DO NOTHING;

INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia)
VALUES (30, 237, '1234', '5')
ON CONFLICT (sequencial_agencia) DO NOTHING;

INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, codigo_convenio_pagfor, conta_complementar)
VALUES (30, 30, 1, '123456', '7', '123456789012', '98765'),
       (31, 30, 1, '654321', '0', NULL, NULL)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

INSERT INTO korva_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa,
                                                      sequencial_paga_eletronico, identificacao_empresa)
VALUES (30, NULL, 0, '4321')
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, endereco, numero, bairro,
                                  cidade, cep, uf)
VALUES (1201, 'Transportadora Pantanal Ltda', '04.252.011/0001-10', 'J', 'Rua Barão de Melgaço', '300',
        'Centro Sul', 'Cuiabá', '78005-300', 'MT')
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
                                    data_emissao, data_vencimento, data_vencimento_original, valor_titulo)
SELECT 5200 + n, 1, 1201, (4800 + n)::text, DATE '2026-03-01', DATE '2026-03-20', DATE '2026-03-20', 100 * n + 0.45
  FROM generate_series(1, 10) n
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

-- CNAB 240: items 8201-8207 of payment 9201.
INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
    modalidade_pagamento, finalidade_doc, codigo_banco, codigo_banco_fornecedor, codigo_agencia_fornecedor,
    digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, tipo_documento, tipo_conta,
    razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_chave, chave_pix, pix_qrcode,
    campo_livre, digito_codigo_barra, fator_vencimento, valor_documento, codigo_indice,
    razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, codigo_barra_boleto, data_vencimento_boleto,
    data_pagamento_boleto, pagamento_fgts, id_fgts, numero_lacre_conect_social, digito_lacre_conect_social,
    codigo_receita_tributo, tipo_contribuinte, id_contribuinte, nome_contribuinte, exercicio,
    valor_receita_bruta_acumulada)
VALUES
    (7201, 5201, 101.45, '01', '01', 237, '237', '0456', '1', '776655', '4', '01', 'CC',
     'Transportadora Pantanal Ltda', 'J', '04.252.011/0001-10', NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL),
    (7202, 5202, 201.45, '41', '10', 237, '341', '0789', '0', '112233', '5', '01', 'CC',
     'Transportadora Pantanal Ltda', 'J', '04.252.011/0001-10', NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL),
    (7203, 5203, 301.45, '45', '01', 237, '341', NULL, NULL, NULL, NULL, '01', 'CC',
     'Transportadora Pantanal Ltda', 'J', '04.252.011/0001-10', '03', '04252011000110', NULL,
     NULL, NULL, NULL, NULL, NULL,
     'Frigorífico Serra Azul Ltda', 'J', '11.222.333/0001-81', NULL, NULL, NULL, 0, NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL),
    (7204, 5204, 401.45, '47', '01', 237, '341', NULL, NULL, NULL, NULL, '01', 'CC',
     'Transportadora Pantanal Ltda', 'J', '04.252.011/0001-10', '02', 'financeiro@pantanal.com.br',
     'QRPANTANAL0001', NULL, NULL, NULL, NULL, NULL,
     'Frigorífico Serra Azul Ltda', 'J', '11.222.333/0001-81', NULL, NULL, NULL, 0, NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL),
    (7205, 5205, 501.45, '31', '01', 237, '341', NULL, NULL, NULL, NULL, '01', 'CC',
     'Transportadora Pantanal Ltda', 'J', '04.252.011/0001-10', NULL, NULL, NULL,
     '1091234567812345678901230', '7', '1391', 0, 9,
     'Frigorífico Serra Azul Ltda', 'J', '11.222.333/0001-81', NULL, NULL, NULL, 0, NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL),
    (7206, 5206, 601.45, '11', '01', 237, NULL, NULL, NULL, NULL, NULL, '01', 'CC',
     'Caixa Econômica Federal', 'J', '00.360.305/0001-04', NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     '85800000006014500001111222233334444555566667', DATE '2026-03-20', DATE '2026-03-20', 1, 'FGTS2026030001',
     '123456789', '07', '0181', '1', '11.222.333/0001-81', NULL, NULL, NULL),
    (7207, 5207, 450.00, '18', '01', 237, NULL, NULL, NULL, NULL, NULL, '01', 'CC',
     NULL, NULL, NULL, NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL,
     '6106', '1', '11.222.333/0001-81', 'Frigorífico Serra Azul Ltda', '032026', 10000.00)
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;

-- PagFor: items 8208-8210 and transfer 8211 of payment 9202.
INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
    modalidade_pagamento, finalidade_doc, codigo_banco, codigo_banco_fornecedor, codigo_agencia_fornecedor,
    digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, tipo_documento, tipo_conta,
    carteira, nosso_numero, campo_livre, digito_codigo_barra, fator_vencimento, valor_documento, codigo_indice)
VALUES
    (7208, 5208, 801.45, '01', '01', 237, '237', '0456', '1', '776655', '4', '01', 'CC',
     NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (7209, 5209, 901.45, '03', '01', 237, '341', '0789', '0', '112233', '5', '01', 'CC',
     NULL, NULL, 'C', NULL, NULL, NULL, NULL),
    (7210, 5210, 1001.45, '31', '01', 237, '237', '0456', '1', '776655', '4', '01', 'CC',
     '09', '00012345678', '0456090001234567800776650', '3', '1391', 1001.45, 9)
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;

INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, data_pagamento, numero_pagamento,
                                            sequencial_conta_corrente, situacao, tipo, remessa_pix)
VALUES (9201, 1, DATE '2026-03-20', 21, 30, 'A', 'E', 1),
       (9202, 1, DATE '2026-03-20', 22, 30, 'A', 'E', 0)
ON CONFLICT (sequencial_pagamento) DO NOTHING;

INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento,
                                                 sequencial_titulo_pagar, id_titulo_pagar_modalidade)
SELECT 8200 + n, CASE WHEN n <= 7 THEN 9201 ELSE 9202 END, 5200 + n, 7200 + n
  FROM generate_series(1, 10) n
ON CONFLICT (sequencial_item_pagamento) DO NOTHING;

INSERT INTO korva_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento,
    sequencial_conta_corrente, valor, documento, complemento, modalidade_pagamento, finalidade_doc)
VALUES (8211, 9202, 31, 2500.00, 'TRF', '2026/03', '01', '01')
ON CONFLICT (id_item_pagamento_transf) DO NOTHING;
