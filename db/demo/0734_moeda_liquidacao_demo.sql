-- The settlement's currency in the demo: today's dollar rate, so choosing
-- dollars in the settlement detail shows "Valor Câmbio" with a current rate,
-- and a credit history that books unidentified credits (refused there).
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor)
SELECT 2, current_date, 5.3870
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.indice_valor WHERE codigo_indice = 2 AND data = current_date);

INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          gera_credito_indefinido)
VALUES (8734, 'CREDITO NAO IDENTIFICADO', 8701, 1)
ON CONFLICT (codigo_historico_bancario) DO NOTHING;
