-- Cheques against the demo's credits: the bank kind charges interest, which
-- goes to surcharge 1 (account 97301). Credit 75801 (1500.00 of yesterday) is
-- identified in part by cheque 79403, taken at the credit's date with 10.00
-- of interest; cheques 79401 (late, 1.20 a day) and 79402 (not yet due) are
-- open for "&Baixar" by key.
UPDATE korva_fin.tipo_baixa SET calcular_juro = 1 WHERE codigo_tipo_baixa = 9331;
UPDATE korva_fin.parametros SET rec_acrescimo1_mora = 1 WHERE codigo_empresa = 1;

INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, codigo_agencia, conta, valor,
                                  codigo_empresa, codigo_cliente, data_vencimento, mora_diaria)
VALUES (79401, '007941', 341, '0001', '778899', 250.00, 1, 201, korva.agora()::date - 10, 1.20),
       (79402, '007942', 341, '0001', '778899', 180.00, 1, 201, korva.agora()::date + 5, 1.00),
       (79403, '007943', 341, '0001', '778899', 300.00, 1, 201, korva.agora()::date - 6, 2.00)
ON CONFLICT (sequencial_cheque_pre) DO NOTHING;

INSERT INTO korva_fin.movimento_cheque_pre (sequencial_movimento_bancario, sequencial_cheque_pre, codigo_tipo_baixa,
        tipo, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data, conta_acrescimo1)
VALUES (75801, 79403, 9331, 1, 300.00, 310.00, 10.00, 0, 0, 0, korva.agora()::date, 97301)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.credito_identificado_cheque (id_credito_identificado_cheque, sequencial_credito_indefinido,
                                                   sequencial_cheque_pre, valor_liquido, sequencial_movimento_bancario)
VALUES (79403, 75801, 79403, 310.00, 75801)
ON CONFLICT (id_credito_identificado_cheque) DO NOTHING;

DO $$
BEGIN
    PERFORM setval('korva_fin.sq_credito_identificado_cheque',
                   greatest((SELECT last_value FROM korva_fin.sq_credito_identificado_cheque), 79500));
END
$$;
