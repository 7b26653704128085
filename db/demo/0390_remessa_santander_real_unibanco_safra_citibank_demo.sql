-- Demo electronic payments ready to send through the remittances of banks
-- 033 (Santander), 356 (Real), 409 (Unibanco), 422 (Safra) and 745
-- (Citibank): an account of the company at each and one payment per bank
-- with its main modalities. No account has a remittance folder: the run asks where to write the file.

INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, codigo_ispb)
VALUES (33, 'Banco Santander', 'CNAB 240', '90400888'),
       (356, 'Banco Real', 'CNAB 240', '33066408'),
       (409, 'Unibanco', 'CNAB 320', '33700394'),
       (422, 'Banco Safra', 'CNAB 400', '58160789'),
       (745, 'Citibank', 'CITIBANK', '33479023')
ON CONFLICT (codigo_banco) DO NOTHING;

INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia)
VALUES (33, 33, '3001', '5'), (356, 356, '0456', '1'), (409, 409, '0211', '3'), (422, 422, '00150', '0'),
       (745, 745, '0001', NULL)
ON CONFLICT (sequencial_agencia) DO NOTHING;

INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta)
VALUES (33, 33, 1, '130012345', '6'), (356, 356, 1, '5566778', '2'), (409, 409, 1, '123456', '7'),
       (422, 422, 1, '0098765', '4'), (745, 745, 1, '0012345678', NULL)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

INSERT INTO korva_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa,
                                                      sequencial_paga_eletronico, identificacao_empresa)
SELECT c, NULL, 0, '778899' FROM unnest(ARRAY[33, 356, 409, 422, 745]) AS c
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

-- Two titles per bank: 5xxx1 and 5xxx2 of bank xxx.
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
                                    data_emissao, data_vencimento, data_vencimento_original, valor_titulo)
SELECT 50000 + b * 10 + n, 1, 1001, 'NF-' || b || '/' || n, DATE '2026-03-01', DATE '2026-03-20',
       DATE '2026-03-20', CASE n WHEN 1 THEN 1250.75 ELSE 350.00 END
  FROM unnest(ARRAY[33, 356, 409, 422, 745]) AS b, generate_series(1, 2) AS n
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

-- Santander and Real: a credit (01) and a boleto (31); Unibanco: a TED to a
-- Unibanco account (02) and a credit elsewhere (01); Safra: a credit ("CC")
-- and a boleto ("COB"); Citibank: a credit ("001") and an administrative
-- cheque ("073").
INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
    modalidade_pagamento, finalidade_doc, codigo_banco, codigo_banco_fornecedor, codigo_agencia_fornecedor,
    digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, tipo_documento,
    codigo_compensacao, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido,
    digito_codigo_barra, fator_vencimento, valor_documento, campo_livre, nosso_numero, codigo_barra_boleto,
    codigo_filial, indicativo_forma_pagamento)
VALUES (70331, 50331, 1250.75, '01', '01', 33, '756', '4410', '2', '998877', '3', '01', '000',
        'Agropecuária Boa Vista Ltda', 'J', '45.997.418/0001-53', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (70332, 50332, 350.00, '31', '01', 33, '341', NULL, NULL, NULL, NULL, '01', NULL,
        'Agropecuária Boa Vista Ltda', 'J', '45.997.418/0001-53', '7', '1391', 350.00, '1091234567812345678901230',
        NULL, '34197139100000350001091234567812345678901230', NULL, NULL),
       (73561, 53561, 1250.75, '01', '01', 356, '756', '4410', '2', '998877', '3', '01', '000',
        'Agropecuária Boa Vista Ltda', 'J', '45.997.418/0001-53', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (73562, 53562, 350.00, '31', '01', 356, '341', NULL, NULL, NULL, NULL, '01', NULL,
        'Agropecuária Boa Vista Ltda', 'J', '45.997.418/0001-53', '7', '1391', 350.00, '1091234567812345678901230',
        '12345678', NULL, NULL, NULL),
       (74091, 54091, 1250.75, '02', '3', 409, '409', '0211', '3', '654321', '9', '01', '7',
        'Agropecuária Boa Vista Ltda', 'J', '45.997.418/0001-53', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (74092, 54092, 350.00, '01', '1', 409, '756', '4410', '2', '998877', '3', '01', '7',
        'Agropecuária Boa Vista Ltda', 'J', '45.997.418/0001-53', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (74221, 54221, 1250.75, 'CC', '01', 422, '756', '4410', '2', '998877', '3', 'NF', NULL,
        'Agropecuária Boa Vista Ltda', 'J', '45.997.418/0001-53', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '03'),
       (74222, 54222, 350.00, 'COB', '01', 422, '341', NULL, NULL, NULL, NULL, 'NF', NULL,
        'Agropecuária Boa Vista Ltda', 'J', '45.997.418/0001-53', '7', '1391', 350.00, '1091234567812345678901230',
        '12345678', '34197139100000350001091234567812345678901230', NULL, '31'),
       (77451, 57451, 1250.75, '001', '01', 745, '756', '4410', '2', '998877', '3', '01', '018',
        'Agropecuária Boa Vista Ltda', 'J', '45.997.418/0001-53', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (77452, 57452, 350.00, '073', '01', 745, '745', NULL, NULL, '0012349999', NULL, '01', '000',
        'Agropecuária Boa Vista Ltda', 'J', '45.997.418/0001-53', NULL, NULL, NULL, NULL, NULL, NULL, '12', NULL)
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;

INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, data_pagamento, numero_pagamento,
                                            sequencial_conta_corrente, situacao, tipo, remessa_pix)
SELECT 9000 + b, 1, DATE '2026-03-20', 4, b, 'A', 'E', 0 FROM unnest(ARRAY[33, 356, 409, 422, 745]) AS b
ON CONFLICT (sequencial_pagamento) DO NOTHING;

INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento,
                                                 sequencial_titulo_pagar, id_titulo_pagar_modalidade)
SELECT 80000 + b * 10 + n, 9000 + b, 50000 + b * 10 + n, 70000 + b * 10 + n
  FROM unnest(ARRAY[33, 356, 409, 422, 745]) AS b, generate_series(1, 2) AS n
ON CONFLICT (sequencial_item_pagamento) DO NOTHING;
