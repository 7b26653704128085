-- An open advance of Churrascaria Fogo Alto (client 91001) that came into its
-- Itaú account: settling its titles under "Depósito em banco" (a kind that
-- asks for the warning) shows "Existem Adiantamentos...", and "&Detalhes"
-- opens this credit view-only.
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor,
                                          codigo_historico, documento, codigo_empresa)
VALUES (7561, 91001, DATE '2024-05-02', 320.00, 8702, 'ADT-7561', 1)
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;
INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, codigo_cliente,
                                          sequencial_movimento_bancario, valor, codigo_tipo_baixa, origem)
VALUES (7561, 'A', 91001, 7561, 320.00, 9331, 'M')
ON CONFLICT (sequencial_credito_indefinido) DO NOTHING;
