-- The identification by title or cheque of the demo, on account 26010 of
-- company 1: unidentified credits of several amounts, a title of client 201
-- ten days late (fine and daily interest) and an open cheque of the same
-- client past its date with interest.
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor,
                                          codigo_historico, documento, codigo_empresa, origem)
SELECT 94000 + n, 2601, (korva.agora() - (n || ' days')::interval)::date, v, 8702, 'DEP940' || n, 1, 'I'
  FROM (VALUES (1, 600.00), (2, 400.00), (3, 35.50), (4, 1250.00), (5, 89.90)) AS c (n, v)
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;

INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, tipo_criacao,
        sequencial_movimento_bancario, valor, codigo_tipo_baixa, origem)
SELECT 94000 + n, 'I', 'I', 94000 + n, v, 9331, 'M'
  FROM (VALUES (1, 600.00), (2, 400.00), (3, 35.50), (4, 1250.00), (5, 89.90)) AS c (n, v)
ON CONFLICT (sequencial_credito_indefinido) DO NOTHING;

INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
                                      codigo_cliente, valor, data_emissao, data_vencimento, data_vencimento_original,
                                      multa, mora_diaria, origem, manual, situacao_aprovacao, valor_recebido)
VALUES (94001, 'DEMO-94001', 1, 1, 201, 1000.00, (korva.agora() - INTERVAL '40 days')::date,
        (korva.agora() - INTERVAL '10 days')::date, (korva.agora() - INTERVAL '10 days')::date, 20.00, 1.00, 'D', 1,
        'A', 0)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;

INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, codigo_agencia, conta, valor,
                                  data_vencimento, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_barra,
                                  mora_diaria)
VALUES (94001, '009401', 341, '0001', '778899', 400.00, (korva.agora() - INTERVAL '5 days')::date, 1, 1, 201,
        '34100019000940120778899', 0.80)
ON CONFLICT (sequencial_cheque_pre) DO NOTHING;
