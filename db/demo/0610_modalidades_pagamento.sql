-- Payment modalities: the paying banks of the modality window, the codes
-- of the banks whose launch forms come from the database (41, 422, 637 and
-- 756) and suppliers with their own account and PIX key.

INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico)
VALUES (41, 'Banrisul', 'CNAB 240', 'BANRISUL'),
       (399, 'HSBC Bank Brasil', 'CNAB 240', 'HSBC'),
       (637, 'Banco Sofisa', 'CNAB 240', 'SOFISA')
ON CONFLICT (codigo_banco) DO NOTHING;

INSERT INTO korva_fin.codigo_pagamento_banco (codigo_banco, lista, codigo, descricao, tipo, envia_observacao)
VALUES (41, 'M', '01', 'Crédito em Conta Corrente', 'CREDITO', 1),
       (41, 'M', '03', 'DOC', 'CREDITO', 1),
       (41, 'M', '05', 'Crédito em Conta Poupança', 'CREDITO', 1),
       (41, 'M', '10', 'Ordem de Pagamento', 'CREDITO', 1),
       (41, 'M', '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CONTA', 0),
       (41, 'M', '16', 'Tributo - DARF Normal', 'TRIBUTO', 0),
       (41, 'M', '17', 'Tributo - GPS', 'TRIBUTO', 0),
       (41, 'M', '18', 'Tributo - DARF Simples', 'TRIBUTO', 0),
       (41, 'M', '30', 'Liquidação de Títulos do Próprio Banco', 'BOLETO', 0),
       (41, 'M', '31', 'Pagamento de Títulos de Outros Bancos', 'BOLETO', 0),
       (41, 'M', '41', 'TED - Outra Titularidade', 'CREDITO', 1),
       (41, 'M', '43', 'TED - Mesma Titularidade', 'CREDITO', 1),
       (41, 'M', '45', 'Transferências via PIX', 'PIX', 1),
       (422, 'M', 'CC', 'Crédito em Conta Corrente', 'CREDITO', 1),
       (422, 'M', 'DOC', 'DOC', 'CREDITO', 1),
       (422, 'M', 'TED', 'TED', 'CREDITO', 1),
       (422, 'M', 'CHQ', 'Cheque Administrativo', 'CREDITO', 0),
       (422, 'M', 'CAB', 'Liquidação de Títulos do Próprio Banco', 'BOLETO', 0),
       (422, 'M', 'COB', 'Liquidação de Títulos de Outros Bancos', 'BOLETO', 0),
       (637, 'M', '01', 'Crédito em Conta Corrente', 'CREDITO', 1),
       (637, 'M', '03', 'DOC', 'CREDITO', 1),
       (637, 'M', '05', 'Crédito em Conta Poupança', 'CREDITO', 1),
       (637, 'M', '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CONTA', 0),
       (637, 'M', '16', 'Tributo - DARF Normal', 'TRIBUTO', 0),
       (637, 'M', '17', 'Tributo - GPS', 'TRIBUTO', 0),
       (637, 'M', '30', 'Liquidação de Títulos do Próprio Banco', 'BOLETO', 0),
       (637, 'M', '31', 'Pagamento de Títulos de Outros Bancos', 'BOLETO', 0),
       (637, 'M', '41', 'TED - Outra Titularidade', 'CREDITO', 1),
       (637, 'M', '45', 'Pix Transferência', 'PIX', 1),
       (637, 'M', '47', 'Pix QR-CODE', 'PIX', 1),
       (756, 'M', '01', 'Crédito em Conta Corrente', 'CREDITO', 1),
       (756, 'M', '03', 'DOC', 'CREDITO', 1),
       (756, 'M', '05', 'Crédito em Conta Poupança', 'CREDITO', 1),
       (756, 'M', '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CONTA', 0),
       (756, 'M', '16', 'Tributo - DARF Normal', 'TRIBUTO', 0),
       (756, 'M', '17', 'Tributo - GPS', 'TRIBUTO', 0),
       (756, 'M', '18', 'Tributo - DARF Simples', 'TRIBUTO', 0),
       (756, 'M', '30', 'Liquidação de Títulos do Próprio Banco', 'BOLETO', 0),
       (756, 'M', '31', 'Pagamento de Títulos de Outros Bancos', 'BOLETO', 0),
       (756, 'M', '41', 'TED - Outra Titularidade', 'CREDITO', 1),
       (756, 'M', '43', 'TED - Mesma Titularidade', 'CREDITO', 1),
       (41, 'D', '01', 'Crédito em Conta Corrente', NULL, 0),
       (637, 'D', '01', 'Crédito em Conta Corrente', NULL, 0),
       (756, 'D', '01', 'Crédito em Conta Corrente', NULL, 0),
       (41, 'S', '20', 'Pagamento Fornecedor', NULL, 0),
       (637, 'S', '20', 'Pagamento Fornecedor', NULL, 0),
       (756, 'S', '20', 'Pagamento Fornecedor', NULL, 0),
       (41, 'T', '00005', 'Pagamento a Fornecedores', NULL, 0),
       (637, 'T', '00005', 'Pagamento a Fornecedores', NULL, 0),
       (756, 'T', '00005', 'Pagamento a Fornecedores', NULL, 0)
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj, nome, uf)
VALUES (7701, 1, 7701, 'F', '41222333000150', 'Laticínios Serra Azul Ltda', 'MG'),
       (7702, 1, 7702, 'F', '52333444000161', 'Transportes Vale Verde Ltda', 'GO'),
       (7703, 1, 7703, 'F', '12345678909', 'João Pereira da Silva', 'MS')
ON CONFLICT (id_entidade) DO NOTHING;

INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade, tipo_pessoa,
                                  codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor,
                                  digito_conta_corrente, tipo_conta, tipo_chave, chave_pix, bloqueado)
VALUES (7701, 'Laticínios Serra Azul Ltda', '41222333000150', 'MG', 'A', 7701, 'J',
        '237', '1234', '5', '0012345', '6', '1', '02', 'FINANCEIRO@SERRAAZUL.COM.BR', 0),
       (7702, 'Transportes Vale Verde Ltda', '52333444000161', 'GO', 'A', 7702, 'J',
        '756', '3001', '5', '0098765', '4', '1', '03', '52333444000161', 0),
       (7703, 'João Pereira da Silva', '12345678909', 'MS', 'A', 7703, 'F',
        '341', '0501', NULL, '0045678', '9', '2', '01', '+5567999887766', 0)
ON CONFLICT (codigo_fornecedor) DO NOTHING;
