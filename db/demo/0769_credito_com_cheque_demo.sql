-- A pending credit of account 26010 partly identified by a customer's cheque:
-- the list keeps its reversal off, and the analytic report prints the cheque.
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor,
                                          codigo_historico, documento, codigo_empresa, origem)
VALUES (76901, 2601, (korva.agora() - INTERVAL '3 days')::date, 980.00, 8702, 'DEP76901', 1, 'I')
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;

INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, tipo_criacao,
        sequencial_movimento_bancario, valor, codigo_tipo_baixa, origem)
VALUES (76901, 'I', 'I', 76901, 980.00, 9331, 'R')
ON CONFLICT (sequencial_credito_indefinido) DO NOTHING;

INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, codigo_agencia, conta, valor,
                                  codigo_empresa)
VALUES (76901, '004512', 341, '0001', '778899', 500.00, 1)
ON CONFLICT (sequencial_cheque_pre) DO NOTHING;

INSERT INTO korva_fin.credito_identificado_cheque (id_credito_identificado_cheque, sequencial_credito_indefinido,
                                                   sequencial_cheque_pre, valor_liquido)
VALUES (76901, 76901, 76901, 500.00)
ON CONFLICT (id_credito_identificado_cheque) DO NOTHING;
