-- The company's own cheque: species 'CHE' (a debit that may be post-dated)
-- and a history under it, so the write-off dialog of company 1 (which splits
-- own cheques) pays by cheque and offers "Valor Cheque".
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo, solicita_vencimento)
VALUES ('CHE', 'Cheque da empresa', 'D', 1)
ON CONFLICT (codigo_especie_movimento) DO NOTHING;
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          permite_alterar_especie, gera_credito_indefinido)
VALUES (9301, 'PAGAMENTO EM CHEQUE', 'CHE', 1, 0)
ON CONFLICT (codigo_historico_bancario) DO NOTHING;
UPDATE korva_fin.parametros SET liquida_varios_cheques = 1 WHERE codigo_empresa = 1;
