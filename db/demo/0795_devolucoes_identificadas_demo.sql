-- A return of 50.00 of credit 75801 to the client: a debit movement of the
-- credit's account (ORIGEM 'R', bank fee history, commitment 73830) and its
-- link, so the "Devoluções Créditos" tab opens with a row.
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor,
                                          codigo_historico, codigo_especie_movimento, codigo_empenho, documento,
                                          nominal, codigo_empresa, origem)
VALUES (79501, 2601, korva.agora()::date, 50.00, 8703, '8702', '73830', 'DEV79501', 'FRIGORIFICO DEMO', 1, 'R')
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;

INSERT INTO korva_fin.credito_identificado_devolucao (id_credito_identificado_devolucao, sequencial_credito_indefinido,
                                                      sequencial_movimento_bancario)
VALUES (79501, 75801, 79501)
ON CONFLICT (id_credito_identificado_devolucao) DO NOTHING;

DO $$
BEGIN
    PERFORM setval('korva_fin.sq_credito_identificado_devolucao',
                   greatest((SELECT last_value FROM korva_fin.sq_credito_identificado_devolucao), 79600));
    PERFORM setval('korva_fin.sq_movimento_bancario',
                   greatest((SELECT last_value FROM korva_fin.sq_movimento_bancario), 79600));
END
$$;
