-- CF-e SAT at the point of sale (driven by the point of sale, outside the
-- system): PDV 1230 of company 1 with its SAT manager aimed at the demo's
-- stand-in manager, printing by the manager on "Caixa SAT"; coupon 123001
-- typed (D, anonymous buyer, two items paid in cash with change), 123002
-- authorised (A) and a cash closing of the PDV before 123002 was created.
INSERT INTO korva_pdv.empresa (codigo_empresa, cgc) VALUES (1, '11.222.333/0001-81')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO korva_pdv.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE korva_pdv.parametros SET sat_delimitador = '|', cnpj_software_house = '16716114000172'
 WHERE codigo_empresa = 1 AND sat_delimitador IS NULL;
INSERT INTO korva_pdv.parametro_empresa (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE korva_pdv.parametro_empresa SET sat_id_modelo_documento = 59
 WHERE codigo_empresa = 1 AND sat_id_modelo_documento IS NULL;
INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, nfce_impressora, forma_impressao, sat_serie,
                           sat_porta, sat_ip, sat_versao, sat_sign_ac) VALUES
    (1230, 1, 'Caixa SAT', 'Caixa SAT', 'E', '900004019', '18780', '127.0.0.1', '0.07',
     'SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT')
ON CONFLICT (sequencial_pdv) DO NOTHING;
INSERT INTO korva_pdv.classificacao_fiscal (id_classificacao_fiscal, ncm, cest) VALUES (123001, '0201.30.00', NULL)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.produto (sequencial_produto, codigo_produto, descricao, unidade, id_classificacao_fiscal) VALUES
    (123001, '3001', 'Linguiça toscana', 'KG', 123001), (123002, '3002', 'Alcatra bovina', 'KG', 123001)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz) VALUES
    (123001, 'Dinheiro', '01')
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, situacao, chave_acesso, cpf,
                             valor_troco, valor_total_tributos, criacao_user, criacao_data, data_emissao,
                             data_autorizacao, serie_nfe) VALUES
    (123001, 1, 1230, 123001, 'D', NULL, '00000000000', 4.10, 12.40, 'SUPERVISOR', korva.agora(), korva.agora(),
     NULL, NULL),
    (123002, 1, 1230, 123002, 'A', 'CFe35240511222333000181590009000040191230022001', '00000000000', 0, 5.00,
     'SUPERVISOR', korva.agora(), korva.agora(), korva.agora(), 900004019)
ON CONFLICT (id_cupom) DO NOTHING;
INSERT INTO korva_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_natureza_operacao,
                                  quantidade, valor_unitario, valor_bruto, origem, icms_cst, icms_aliquota, pis_cst,
                                  cofins_cst, valor_total_tributos) VALUES
    (12300101, 123001, 1, 123001, '5102', 1.250, 32.90, 41.13, 0, '000', 18, '01', '01', 6.20),
    (12300102, 123001, 2, 123002, '5102', 0.800, 54.90, 43.92, 0, '000', 18, '01', '01', 6.20)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem) VALUES
    (12300101, 123001, 123001, 85.05, 'M')
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.fechamento (sequencial_fechamento, sequencial_pdv, data_fechamento) VALUES
    (123001, 1230, korva.agora() - interval '1 day')
ON CONFLICT DO NOTHING;
