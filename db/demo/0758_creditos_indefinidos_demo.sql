-- Unidentified credits of the demo on account 26010 of company 1, one in
-- every situation: pending with nothing identified, pending in part (a
-- return), identified, reversed, an advance of client 201 and a 'V' credit
-- whose return movement was made.
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome)
VALUES (2601, 2601, 1, '26010', '5', 'Conta de cheques emitidos')
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, receber, tipo)
VALUES (9331, 'Depósito em banco', 0, 1, 'B')
ON CONFLICT (codigo_tipo_baixa) DO NOTHING;

INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor,
                                          codigo_historico, codigo_especie_movimento, documento, codigo_empresa, origem)
SELECT 75800 + n, 2601, (korva.agora() - (n || ' days')::interval)::date, v, 8702, NULL, 'DEP' || n, 1, 'I'
  FROM (VALUES (1, 1500.00), (2, 820.50), (3, 300.00), (4, 99.90), (5, 2000.00), (6, 450.00), (7, 450.00)) AS c (n, v)
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;

INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, tipo_criacao, codigo_cliente,
        sequencial_movimento_bancario, valor, codigo_tipo_baixa, origem, data_identificacao, usuario_estorno,
        data_estorno, sequencial_movimento_devolucao, data_devolucao)
VALUES (75801, 'I', 'I', NULL, 75801, 1500.00, 9331, 'M', NULL, NULL, NULL, NULL, NULL),
       (75802, 'I', 'I', NULL, 75802, 820.50, 9331, 'R', NULL, NULL, NULL, NULL, NULL),
       (75803, 'I', 'I', NULL, 75803, 300.00, 9331, 'M', korva.agora() - INTERVAL '1 day', NULL, NULL, NULL, NULL),
       (75804, 'I', 'I', NULL, 75804, 99.90, 9331, 'M', NULL, 'DEMO', korva.agora() - INTERVAL '2 days', NULL, NULL),
       (75805, 'A', 'A', 201, 75805, 2000.00, 9331, 'R', NULL, NULL, NULL, NULL, NULL),
       (75806, 'V', 'V', NULL, 75806, 450.00, 9331, 'M', korva.agora(), NULL, NULL, 75807, korva.agora())
ON CONFLICT (sequencial_credito_indefinido) DO NOTHING;

-- Part of credit 75802 went back: a return movement of 120.50.
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor,
                                          documento, codigo_empresa, origem)
VALUES (75810, 2601, korva.agora()::date, 120.50, 'DEV75802', 1, 'R')
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;
INSERT INTO korva_fin.credito_identificado_devolucao (id_credito_identificado_devolucao, sequencial_credito_indefinido,
                                                      sequencial_movimento_bancario)
VALUES (75801, 75802, 75810)
ON CONFLICT (id_credito_identificado_devolucao) DO NOTHING;
