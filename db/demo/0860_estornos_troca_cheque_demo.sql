-- Reversals and cheques of the payment window: a history and a credit
-- species that may book a reversal; title PG-8601 paid from account 7731 and
-- reversed last week (tab "Baixas Estornadas" undoes it); title PG-8602 paid
-- by company cheque 860301 (tab "Títulos Pagos" swaps it or reverses it).
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo, solicita_vencimento)
VALUES (8600, 'Estorno (crédito)', 'C', 0)
ON CONFLICT (codigo_especie_movimento) DO NOTHING;
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          permite_alterar_especie, gera_credito_indefinido)
VALUES (8600, 'ESTORNO DE PAGAMENTO', 8600, 1, 0)
ON CONFLICT (codigo_historico_bancario) DO NOTHING;

INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local,
    codigo_fornecedor, sequencial_especie_titulo, codigo_indice, valor, valor_titulo, valor_pago, data_emissao,
    data_vencimento_original, data_vencimento, data_baixa, origem, usuario_criacao, situacao_aprovacao, tipo_desconto,
    numero_titulo_banco, valor_carteira)
VALUES
    (8601, 'PG-8601', 1, 1, 101, 1, 1, 1850.00, 1850.00, 0, current_date - 30, current_date - 10,
     current_date - 10, NULL, 'D', 'SUPERVISOR', 'A', 'P', '.', 0),
    (8602, 'PG-8602', 1, 1, 102, 1, 1, 920.00, 920.00, 920.00, current_date - 25, current_date - 5,
     current_date - 5, current_date - 5, 'D', 'SUPERVISOR', 'A', 'P', '.', 0)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie,
    documento, valor, situacao, codigo_empresa, codigo_historico, codigo_especie_movimento, complemento, nominal, origem)
VALUES
    (8601, 7731, current_date - 10, 'DEB', 'DOC-8601', 1850.00, 'N', 1, 7731, '7731', 'PAGAMENTO', 'Fornecedor PG-8601', 'P'),
    (8602, 7731, current_date - 7, 'EST', 'DOC-8601', 1850.00, 'N', 1, 8600, '8600', 'ESTORNO DO MOVIMENTO 8601',
     'Fornecedor PG-8601', 'E'),
    (8603, 7731, current_date - 5, 'PAG', '860301', 920.00, 'N', 1, 7731, 'CHE', 'PAGAMENTO', 'Fornecedor PG-8602', 'P')
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;

INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
    sequencial_movimento_bancario, data_pagamento, valor_bruto, valor_acrescimo, valor_desconto, valor_pago,
    moeda_pagamento, cotacao, codigo_tipo_baixa, usuario, data_criacao)
VALUES (8603, 8602, 8603, current_date - 5, 920.00, 0, 0, 920.00, 1, 1, 11, 'SUPERVISOR', current_date - 5)
ON CONFLICT (sequencial_pagamento_titulo) DO NOTHING;

INSERT INTO korva_fin.estorno_pagamento (id_estorno_pagamento, sequencial_movimento_estornado,
    sequencial_movimento_gerado, data, usuario, data_criacao)
VALUES (8601, 8601, 8602, current_date - 7, 'SUPERVISOR', current_date - 7)
ON CONFLICT (id_estorno_pagamento) DO NOTHING;
INSERT INTO korva_fin.estorno_pagamento_titulo (id_estorno_pagamento_titulo, id_estorno_pagamento,
    sequencial_titulo_pagar, codigo_tipo_baixa, moeda_pagamento, valor_bruto, valor_acrescimo, valor_desconto,
    valor_pago, cotacao, sequencial_pagamento_titulo, sequencial_movimento_bancario, data_pagamento, usuario,
    data_criacao)
SELECT 8601, 8601, 8601, 11, 1, 1850.00, 0, 0, 1850.00, 1, 8601, 8601, current_date - 10, 'SUPERVISOR',
       current_date - 10
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.estorno_pagamento_titulo WHERE id_estorno_pagamento = 8601);
