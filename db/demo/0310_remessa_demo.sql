-- Demo electronic payments ready to send through the generic CNAB 240
-- remittance: the company's account at bank 756, two suppliers, a title paid
-- by credit in account and one paid by boleto, and a transfer between the
-- company's own accounts. No account has a remittance folder: the run asks where to write the file.

UPDATE korva_fis.empresa
   SET tipo_pessoa = 'J', endereco = 'Rodovia BR-163', numero = 'km 12', cidade = 'Cuiabá', cep = '78000-123'
 WHERE codigo_empresa = 1;

INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico,
                             versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, codigo_ispb)
VALUES (756, 'Banco Cooperativo do Brasil', 'CNAB 240', 'CNAB240', '089', '01600', '02038232'),
       (341, 'Itaú Unibanco', 'CNAB 240', NULL, '040', '01600', '60701190'),
       (1, 'Banco do Brasil', 'CNAB 240', NULL, '030', '01600', '00000000')
ON CONFLICT (codigo_banco) DO NOTHING;

INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia)
VALUES (1, 756, '3001', '5')
ON CONFLICT (sequencial_agencia) DO NOTHING;

INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, codigo_convenio_pagfor)
VALUES (10, 1, 1, '123456', '7', '12345'),
       (11, 1, 1, '654321', '0', NULL)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

INSERT INTO korva_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa,
                                                      sequencial_paga_eletronico, identificacao_empresa)
VALUES (10, NULL, 0, '1234')
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, endereco, numero, bairro,
                                  cidade, cep, uf)
VALUES (1001, 'Agropecuária Boa Vista Ltda', '45.997.418/0001-53', 'J', 'Avenida das Torres', '1500', 'Centro',
        'Várzea Grande', '78110-000', 'MT'),
       (1002, 'João Araújo', '529.982.247-25', 'F', 'Rua Cândido Mariano', '77', 'Porto', 'Cuiabá', '78020-400',
        'MT')
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
                                    data_emissao, data_vencimento, data_vencimento_original, valor_titulo)
VALUES (5001, 1, 1001, '4711', DATE '2026-03-01', DATE '2026-03-20', DATE '2026-03-20', 1250.75),
       (5002, 1, 1002, '88120', DATE '2026-03-02', DATE '2026-03-20', DATE '2026-03-20', 350.00)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
    modalidade_pagamento, finalidade_doc, codigo_banco, codigo_banco_fornecedor, codigo_agencia_fornecedor,
    digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, tipo_documento, tipo_conta,
    codigo_compensacao, comp_tipo_servico, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (7001, 5001, 1250.75, '01', '01', 756, '756', '4410', '2', '998877', '3', '01', 'CC', '000', '00',
        'Agropecuária Boa Vista Ltda', 'J', '45.997.418/0001-53')
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;

INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
    modalidade_pagamento, finalidade_doc, codigo_banco, codigo_banco_fornecedor, digito_codigo_barra,
    fator_vencimento, valor_documento, campo_livre, codigo_indice, razao_social_pagador, tipo_pessoa_pagador,
    cnpj_cpf_pagador, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_favorecido,
    tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (7002, 5002, 350.00, '31', '01', 756, '341', '7', '1124', 350.00, '1091234567812345678901230',
        9, 'Frigorífico Serra Azul Ltda', 'J', '11.222.333/0001-81', 'João Araújo', 'F', '529.982.247-25',
        'João Araújo', 'F', '529.982.247-25')
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;

INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, data_pagamento, numero_pagamento,
                                            sequencial_conta_corrente, situacao, tipo, remessa_pix)
VALUES (9001, 1, DATE '2026-03-20', 1, 10, 'A', 'E', 0),
       (9002, 1, DATE '2026-03-20', 2, 10, 'A', 'E', 0)
ON CONFLICT (sequencial_pagamento) DO NOTHING;

INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento,
                                                 sequencial_titulo_pagar, id_titulo_pagar_modalidade)
VALUES (8001, 9001, 5001, 7001),
       (8002, 9001, 5002, 7002)
ON CONFLICT (sequencial_item_pagamento) DO NOTHING;

INSERT INTO korva_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento,
    sequencial_conta_corrente, valor, documento, complemento, modalidade_pagamento, finalidade_doc)
VALUES (8101, 9002, 11, 5000.00, 'TRF', '2026/03', '01', '01')
ON CONFLICT (id_item_pagamento_transf) DO NOTHING;
