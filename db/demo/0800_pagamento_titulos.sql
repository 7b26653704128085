-- The payment window: company 1 has its local company follow the bank
-- account, company 2 does not; open titles in reais, dollars and euros, one
-- waiting for an electronic remittance's return, one in today's approved
-- payment remittance; invoice titles with and without acceptance and a
-- forecast; the five payable settlement kinds; a supervisor who may cancel
-- payments; a cheque printer for every workstation.
UPDATE korva.config_korva
   SET moeda_nacional = 1, moeda_estrangeira1 = 2, obrigatorio_aceite_pagamento = 1,
       conta_moeda_internacional = 0, marca_impressora_cheque = 'TSP', porta_impressao_cheque = '/dev/ttyS0';
UPDATE korva_fis.empresa SET cidade = 'Cuiabá' WHERE codigo_empresa = 1 AND cidade IS NULL;
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, uf, cidade, codigo_indice)
VALUES (2, 'Frigorífico Vale Verde Ltda', 'Vale Verde', 'MS', 'Campo Grande', 1)
ON CONFLICT (codigo_empresa) DO UPDATE SET cidade = coalesce(korva_fis.empresa.cidade, excluded.cidade);

INSERT INTO korva_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES (3, 'Euro', ',0.00', '€')
ON CONFLICT (codigo_indice) DO NOTHING;
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (3, current_date - 30, 5.9120)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1), (2) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE korva_fin.parametros SET utiliza_empresa_local_cc = 1, utiliza_liberacao_pagamento = 0 WHERE codigo_empresa = 1;
UPDATE korva_fin.parametros SET utiliza_empresa_local_cc = 0, utiliza_liberacao_pagamento = 1 WHERE codigo_empresa = 2;

INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo, imprime_cheque_avulso) VALUES
    (11, 'Pagamento em banco', 1, 'B', 1),
    (12, 'Cancelamento de título', 1, 'N', 0),
    (13, 'Compensação de adiantamentos', 1, 'A', 0),
    (14, 'Cheques de terceiros', 1, 'T', 0),
    (15, 'Encontro de contas', 1, 'CD', 0)
ON CONFLICT (codigo_tipo_baixa) DO NOTHING;

INSERT INTO korva_rh.funcionario (username, nome, codigo_funcionario, cancelar_liquidacao)
VALUES ('SUPERVISOR', 'Supervisor', 9001, 1)
ON CONFLICT DO NOTHING;
UPDATE korva_rh.funcionario SET cancelar_liquidacao = 1 WHERE username = 'SUPERVISOR';

INSERT INTO korva_fin.titulo_pagar
    (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
     sequencial_especie_titulo, codigo_indice, valor, valor_titulo, multa, mora_diaria, data_emissao,
     data_vencimento_original, data_vencimento, origem, usuario_criacao, situacao_aprovacao, tipo_desconto,
     numero_titulo_banco, data_aprovacao_pagto, valor_carteira, valor_fechamento_cambio)
VALUES
    (8001, 'PG-01', 1, 1, 101, 1, 1, 3200.00, 3200.00, 64.00, 1.07, current_date - 20, current_date - 3,
     current_date - 3, 'D', 'SUPERVISOR', 'A', 'P', '.', NULL, 0, 0),
    (8002, 'PG-02', 1, 1, 102, 1, 2, 1500.00, 1500.00, 0, 0, current_date - 15, current_date + 5,
     current_date + 5, 'D', 'SUPERVISOR', 'A', 'P', '.', NULL, 0, 0),
    (8003, 'PG-03', 1, 1, 103, 1, 3, 980.00, 980.00, 0, 0, current_date - 15, current_date + 8,
     current_date + 8, 'D', 'SUPERVISOR', 'A', 'P', '.', NULL, 0, 0),
    (8004, 'PG-04', 1, 1, 104, 1, 1, 2750.00, 2750.00, 0, 0, current_date - 10, current_date + 2,
     current_date + 2, 'D', 'SUPERVISOR', 'A', 'P', '.', NULL, 2750.00, 0),
    (8005, 'PG-05', 1, 1, 101, 1, 1, 5400.00, 5400.00, 0, 0, current_date - 12, current_date + 10,
     current_date + 10, 'M', 'SUPERVISOR', 'A', 'P', '.', current_date - 2, 0, 0),
    (8006, 'PG-06', 1, 1, 102, 1, 1, 610.00, 610.00, 0, 0, current_date - 12, current_date + 10,
     current_date + 10, 'M', 'SUPERVISOR', 'A', 'P', '.', NULL, 0, 0),
    (8007, 'PG-07', 1, 1, 103, 1, 1, 8800.00, 8800.00, 0, 0, current_date - 1, current_date + 30,
     current_date + 30, 'P', 'SUPERVISOR', 'A', 'P', '.', NULL, 0, 0),
    (8008, 'PG-08', 2, 2, 104, 1, 1, 1925.00, 1925.00, 0, 0, current_date - 7, current_date,
     current_date, 'D', 'SUPERVISOR', 'A', 'P', '.', NULL, 0, 0)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

-- 8004 waits for the return of an electronic remittance; 8008 is in today's
-- approved payment remittance of company 2.
INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, data_pagamento, numero_pagamento,
                                            situacao, tipo) VALUES
    (8101, 1, current_date - 1, 8101, 'E', 'E'),
    (8102, 2, current_date, 8102, 'A', 'C'),
    (8103, 2, current_date, 8103, 'P', 'C')
ON CONFLICT (sequencial_pagamento) DO NOTHING;
INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento,
                                                 sequencial_titulo_pagar, retorno) VALUES
    (8201, 8101, 8004, NULL),
    (8202, 8102, 8008, 'A')
ON CONFLICT (sequencial_item_pagamento) DO NOTHING;
