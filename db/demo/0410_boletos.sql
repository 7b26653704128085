-- Demo boletos: invoice 5120 with three bank-341 titles and an observation
-- with placeholders, titles on the other banks with a boleto layout, bank
-- 341's account at 995 of a range ending at 1000, a title with two stored
-- boletos and a title of an unapproved invoice.
UPDATE korva_fis.empresa
   SET cgc = '11.222.333/0001-81', endereco = 'Rod. BR 364', numero = 'km 5', bairro = 'Distrito Industrial',
       cidade = 'Cuiabá', cep = '78005-000', fone = '(65) 3333-4444', inscricao_estadual = '13.000.000-1'
 WHERE codigo_empresa = 1;

INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES
    (341, 'Itaú Unibanco'), (33, 'Santander'), (104, 'Caixa Econômica Federal'), (399, 'HSBC'), (756, 'Sicoob')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) VALUES
    (9341, 341, '0057', NULL), (9033, 33, '3421', '5'), (9104, 104, '1234', NULL), (9237, 237, '1234', '5'),
    (9399, 399, '0742', NULL), (9756, 756, '3069', NULL), (9001, 1, '1234', '3')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome, codigo_cedente, digito_cedente, codigo_empresa_banco,
                                      numero_boleto, nosso_numero_ini, nosso_numero_fim, flag_mensagem,
                                      quantidade_resta_msg) VALUES
    (9341, 9341, 1, '12345', '6', 'CONTA MOVIMENTO', '12345', '6', NULL, 995, 1, 1000, 1, 10),
    (9033, 9033, 1, '130001234', '5', 'SANTANDER COBRANÇA', '1234567', NULL, NULL, 5000, NULL, NULL, 0, NULL),
    (9104, 9104, 1, '00012345', '0', 'CAIXA COBRANÇA', '123456', NULL, NULL, NULL, NULL, NULL, 0, NULL),
    (9237, 9237, 1, '0012345', '6', 'BRADESCO COBRANÇA', '0012345', '6', NULL, NULL, NULL, NULL, 0, NULL),
    (9399, 9399, 1, '0012345', '7', 'HSBC CNR', '1234567', NULL, NULL, NULL, NULL, NULL, 0, NULL),
    (9756, 9756, 1, '12345', '6', 'SICOOB COBRANÇA', '1234567', NULL, NULL, NULL, NULL, NULL, 0, NULL),
    (9001, 9001, 1, '00123456', '7', 'BB COBRANÇA', '123456', NULL, '1234567', NULL, NULL, NULL, 0, NULL)
ON CONFLICT DO NOTHING;

UPDATE korva_fin.banco SET tipo_numeracao_boleto = 'C', sequencial_conta_corrente = 9341,
       observacao_boleto = 'NF <numero nota>. Multa de <valor_multa> após o vencimento. Protesto em <data protesto>. <dias protesto>'
 WHERE codigo_banco = 341;
UPDATE korva_fin.banco SET tipo_numeracao_boleto = 'C', sequencial_conta_corrente = 9033 WHERE codigo_banco = 33;
UPDATE korva_fin.banco SET tipo_numeracao_boleto = 'B', numero_boleto = 7000, sequencial_conta_corrente = 9104 WHERE codigo_banco = 104;
UPDATE korva_fin.banco SET tipo_numeracao_boleto = 'B', numero_boleto = 300, sequencial_conta_corrente = 9237 WHERE codigo_banco = 237;
UPDATE korva_fin.banco SET tipo_numeracao_boleto = 'B', numero_boleto = 8000, sequencial_conta_corrente = 9399 WHERE codigo_banco = 399;
UPDATE korva_fin.banco SET tipo_numeracao_boleto = 'B', numero_boleto = 40, sequencial_conta_corrente = 9756 WHERE codigo_banco = 756;
UPDATE korva_fin.banco SET tipo_numeracao_boleto = 'B', numero_boleto = 2000, sequencial_conta_corrente = 9001 WHERE codigo_banco = 1;
-- Bank 341's account writes its own observation with sentences for rebate and protest.
UPDATE korva_fin.conta_corrente
   SET utiliza_observacao_boleto = 1, gerar_obs_padrao_variaveis = 1,
       observacao_boleto = 'NF <numero nota>. Multa de <valor_multa> após o vencimento.<valor abatimento>. <dias protesto>.'
 WHERE sequencial_conta_corrente = 9341;

INSERT INTO korva_fin.carteira (codigo_carteira, descricao, carteira_impressao, especie_boleto, tipo_cobranca, dias_protesto) VALUES
    (9109, 'Itaú 109', '109', 'DM', 1, 5), (9101, 'Santander 101', '101', 'DM', 1, 0), (9014, 'Caixa RG', '14', 'DM', 1, 0),
    (9009, 'Bradesco 09', '09', 'DM', 1, 0), (9398, 'HSBC CNR', NULL, 'DM', 0, 0), (9001, 'Sicoob 1', '1', 'DM', 1, 0),
    (9018, 'BB 18', '18', 'DM', 1, 0)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_carteira, multa, percentual_mora_diaria,
                                        cobranca_registrada) VALUES
    (9341, 'COBRANÇA ITAÚ', 'CO', 9109, 2, 0.033, 1), (9033, 'COBRANÇA SANTANDER', 'CO', 9101, 2, 0.033, 1),
    (9104, 'COBRANÇA CAIXA', 'CO', 9014, 2, 0.033, 1), (9237, 'COBRANÇA BRADESCO', 'CO', 9009, 2, 0.033, 1),
    (9399, 'COBRANÇA HSBC', 'CO', 9398, 2, 0.033, 0), (9756, 'COBRANÇA SICOOB', 'CO', 9001, 2, 0.033, 1),
    (9001, 'COBRANÇA BB', 'CO', 9018, 2, 0.033, 1)
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, data_saida, codigo_cliente, valor_total) VALUES
    (95120, 5120, 1, '2024-04-10', 1001, 3703.50),
    (95121, 5121, 1, '2024-04-11', 1002, 2100.00),
    (95130, 5130, 1, '2024-04-12', 1002, 980.00)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                      codigo_banco, id_especie_cobranca, numero_titulo, data_emissao, data_vencimento,
                                      data_vencimento_original, valor, multa, mora_diaria, desconto, data_desconto,
                                      sequencial_nota_saida, situacao_aprovacao) VALUES
    (95001, 1, 1, 1001, 341, 9341, '5120/1', '2024-04-10', '2024-05-10', '2024-05-10', 1234.50, 2, 0.41, 1, '2024-05-05', 95120, NULL),
    (95002, 1, 1, 1001, 341, 9341, '5120/2', '2024-04-10', '2024-06-10', '2024-06-10', 1234.50, 2, 0.41, 1, '2024-06-05', 95120, NULL),
    (95003, 1, 1, 1001, 341, 9341, '5120/3', '2024-04-10', '2024-07-10', '2024-07-10', 1234.50, 2, 0.41, 1, '2024-07-05', 95120, NULL),
    (95011, 1, 1, 1002, 33, 9033, '5121/1', '2024-04-11', '2024-05-11', '2024-05-11', 300.00, 2, 0.10, 0, NULL, 95121, NULL),
    (95012, 1, 1, 1002, 104, 9104, '5121/2', '2024-04-11', '2024-06-11', '2024-06-11', 300.00, 2, 0.10, 0, NULL, 95121, NULL),
    (95013, 1, 1, 1002, 237, 9237, '5121/3', '2024-04-11', '2024-07-11', '2024-07-11', 300.00, 2, 0.10, 0, NULL, 95121, NULL),
    (95014, 1, 1, 1002, 399, 9399, '5121/4', '2024-04-11', '2024-08-11', '2024-08-11', 300.00, 2, 0.10, 0, NULL, 95121, NULL),
    (95015, 1, 1, 1002, 756, 9756, '5121/5', '2024-04-11', '2024-09-11', '2024-09-11', 300.00, 2, 0.10, 0, NULL, 95121, NULL),
    (95016, 1, 1, 1002, 1, 9001, '5121/6', '2024-04-11', '2024-10-11', '2024-10-11', 300.00, 2, 0.10, 0, NULL, 95121, NULL),
    (95031, 1, 1, 1002, 341, 9341, '5130/1', '2024-04-12', '2024-05-12', '2024-05-12', 490.00, 2, 0.16, 0, NULL, 95130, NULL),
    (95032, 1, 1, 1002, 341, 9341, '5130/2', '2024-04-12', '2024-06-12', '2024-06-12', 490.00, 2, 0.16, 0, NULL, 95130, 'P')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida) VALUES
    (95001, 95001, 95120), (95002, 95002, 95120), (95003, 95003, 95120),
    (95011, 95011, 95121), (95012, 95012, 95121), (95013, 95013, 95121), (95014, 95014, 95121),
    (95015, 95015, 95121), (95016, 95016, 95121), (95031, 95031, 95130), (95032, 95032, 95130)
ON CONFLICT DO NOTHING;

-- Two renderings of title 95013: the later one is its boleto.
INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo,
                                             boleto_impresso, usuario_criacao, data_criacao, origem, valor_boleto) VALUES
    (nextval('korva_fin.sq_titulo_receber_boleto'), 95013, 'Tit95013_primeira.pdf', decode('JVBERi0xLjQKMSAwIG9iago8PCAvVHlwZSAvQ2F0YWxvZyAvUGFnZXMgMiAwIFIgPj4KZW5kb2JqCjIgMCBvYmoKPDwgL1R5cGUgL1BhZ2VzIC9LaWRzIFszIDAgUl0gL0NvdW50IDEgPj4KZW5kb2JqCjMgMCBvYmoKPDwgL1R5cGUgL1BhZ2UgL1BhcmVudCAyIDAgUiAvTWVkaWFCb3ggWzAgMCA1OTUgODQyXSAvQ29udGVudHMgNCAwIFIgL1Jlc291cmNlcyA8PCAvRm9udCA8PCAvRjEgNSAwIFIgPj4gPj4gPj4KZW5kb2JqCjQgMCBvYmoKPDwgL0xlbmd0aCA2OSA+PgpzdHJlYW0KQlQgL0YxIDE0IFRmIDcyIDc2MCBUZCAoQm9sZXRvIGRlbW9uc3RyYWNhbyAtIHByaW1laXJhIGVtaXNzYW8pIFRqIEVUCmVuZHN0cmVhbQplbmRvYmoKNSAwIG9iago8PCAvVHlwZSAvRm9udCAvU3VidHlwZSAvVHlwZTEgL0Jhc2VGb250IC9IZWx2ZXRpY2EgPj4KZW5kb2JqCnhyZWYKMCA2CjAwMDAwMDAwMDAgNjU1MzUgZiAKMDAwMDAwMDAwOSAwMDAwMCBuIAowMDAwMDAwMDU4IDAwMDAwIG4gCjAwMDAwMDAxMTUgMDAwMDAgbiAKMDAwMDAwMDI0MSAwMDAwMCBuIAowMDAwMDAwMzYwIDAwMDAwIG4gCnRyYWlsZXIKPDwgL1NpemUgNiAvUm9vdCAxIDAgUiA+PgpzdGFydHhyZWYKNDMwCiUlRU9GCg==', 'base64'),
     'SUPERVISOR', '2024-04-11 10:00:00', 'M', 300.00),
    (nextval('korva_fin.sq_titulo_receber_boleto'), 95013, 'Tit95013_segunda.pdf', decode('JVBERi0xLjQKMSAwIG9iago8PCAvVHlwZSAvQ2F0YWxvZyAvUGFnZXMgMiAwIFIgPj4KZW5kb2JqCjIgMCBvYmoKPDwgL1R5cGUgL1BhZ2VzIC9LaWRzIFszIDAgUl0gL0NvdW50IDEgPj4KZW5kb2JqCjMgMCBvYmoKPDwgL1R5cGUgL1BhZ2UgL1BhcmVudCAyIDAgUiAvTWVkaWFCb3ggWzAgMCA1OTUgODQyXSAvQ29udGVudHMgNCAwIFIgL1Jlc291cmNlcyA8PCAvRm9udCA8PCAvRjEgNSAwIFIgPj4gPj4gPj4KZW5kb2JqCjQgMCBvYmoKPDwgL0xlbmd0aCA2OCA+PgpzdHJlYW0KQlQgL0YxIDE0IFRmIDcyIDc2MCBUZCAoQm9sZXRvIGRlbW9uc3RyYWNhbyAtIHNlZ3VuZGEgZW1pc3NhbykgVGogRVQKZW5kc3RyZWFtCmVuZG9iago1IDAgb2JqCjw8IC9UeXBlIC9Gb250IC9TdWJ0eXBlIC9UeXBlMSAvQmFzZUZvbnQgL0hlbHZldGljYSA+PgplbmRvYmoKeHJlZgowIDYKMDAwMDAwMDAwMCA2NTUzNSBmIAowMDAwMDAwMDA5IDAwMDAwIG4gCjAwMDAwMDAwNTggMDAwMDAgbiAKMDAwMDAwMDExNSAwMDAwMCBuIAowMDAwMDAwMjQxIDAwMDAwIG4gCjAwMDAwMDAzNTkgMDAwMDAgbiAKdHJhaWxlcgo8PCAvU2l6ZSA2IC9Sb290IDEgMCBSID4+CnN0YXJ0eHJlZgo0MjkKJSVFT0YK', 'base64'),
     'SUPERVISOR', '2024-04-12 15:30:00', 'M', 300.00);
