-- The bank receipt of a settlement in the demo: the TED history lets the
-- cashier pick another species, and client 91001 has an open advance, so
-- the advance warning shows once a kind that asks for it is typed.
UPDATE korva_fin.historico_bancario SET permite_alterar_especie = 1 WHERE codigo_historico_bancario = 8702;

INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, codigo_cliente, valor)
VALUES (92001, 'A', 91001, 150.00)
ON CONFLICT (sequencial_credito_indefinido) DO NOTHING;
