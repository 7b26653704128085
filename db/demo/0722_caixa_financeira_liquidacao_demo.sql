-- An open cash register on the receiving account 33100: opened with 500.00
-- and a transfer in of 120.00, so the settlement window's "Caixa " shows
-- 620,00 once the cash register is switched on (UTILIZA_CAIXA_FINANCEIRA).
INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, tipo, linha_impressa,
                                        sequencial, usuario, data) VALUES
    (933101, 9331, 500.00, 'A', '**** ABERTURA DE CAIXA ****', 0, 'DEMO', TIMESTAMP '2024-05-10 08:00:00'),
    (933102, 9331, 120.00, '+', '**** TRANSFERENCIA ****', 0, 'DEMO', TIMESTAMP '2024-05-10 09:30:00')
ON CONFLICT (id_caixa_financeira) DO NOTHING;
