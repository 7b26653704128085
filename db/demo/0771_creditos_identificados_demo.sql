-- What identifies the demo's credits, so the credit detail opens with rows in
-- its tabs: credit 75803 (300.00, identified) by one title of client 201;
-- credit 75801 (1500.00, pending) in part by a title of 500.00.
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo,
                                      data_emissao, data_vencimento, valor, codigo_empresa_local)
VALUES (77101, 1, 201, 'CI-77101', korva.agora()::date - 20, korva.agora()::date - 2, 300.00, 1),
       (77102, 1, 201, 'CI-77102', korva.agora()::date - 15, korva.agora()::date + 10, 500.00, 1)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;

INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,
        sequencial_movimento_bancario, data, codigo_tipo_baixa, valor_bruto, acrescimo1, acrescimo2, desconto1,
        desconto2, valor_liquido)
VALUES (77101, 77101, 75803, korva.agora()::date - 1, 9331, 300.00, 0, 0, 0, 0, 300.00),
       (77102, 77102, 75801, korva.agora()::date, 9331, 500.00, 0, 0, 0, 0, 500.00)
ON CONFLICT (sequencial_recebimento_titulo) DO NOTHING;

INSERT INTO korva_fin.credito_identificado (id_credito_identificado, sequencial_credito_indefinido, id_recebimento_titulo)
VALUES (77101, 75803, 77101), (77102, 75801, 77102)
ON CONFLICT (id_credito_identificado) DO NOTHING;

-- The keys a window makes come after these.
DO $$
BEGIN
    PERFORM setval('korva_fin.sq_receb_titulo', greatest((SELECT last_value FROM korva_fin.sq_receb_titulo), 77200));
    PERFORM setval('korva_fin.sq_credito_identificado',
                   greatest((SELECT last_value FROM korva_fin.sq_credito_identificado), 77200));
END
$$;
