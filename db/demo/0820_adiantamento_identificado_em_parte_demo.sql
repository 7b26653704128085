-- The open advance 7561 (320.00 of 02/05/2024, Churrascaria Fogo Alto's
-- Itaú account) identified in part: a title of 100.00, a cheque of 50.00 and
-- a return of 20.00, so "&Detalhes" of the settlement's advances box shows
-- the credit view-only with rows in its three tabs, 150.00 still pending.
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo,
                                      data_emissao, data_vencimento, valor, codigo_empresa_local)
VALUES (82001, 1, 91001, 'ADT-82001', DATE '2024-04-20', DATE '2024-05-02', 100.00, 1)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;

INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,
        sequencial_movimento_bancario, data, codigo_tipo_baixa, valor_bruto, acrescimo1, acrescimo2, desconto1,
        desconto2, valor_liquido)
VALUES (82001, 82001, 7561, DATE '2024-05-02', 9331, 100.00, 0, 0, 0, 0, 100.00)
ON CONFLICT (sequencial_recebimento_titulo) DO NOTHING;

INSERT INTO korva_fin.credito_identificado (id_credito_identificado, sequencial_credito_indefinido, id_recebimento_titulo)
VALUES (82001, 7561, 82001)
ON CONFLICT (id_credito_identificado) DO NOTHING;

INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, codigo_agencia, conta, valor,
                                  codigo_empresa, codigo_cliente, data_vencimento)
VALUES (82001, '008201', 341, '0001', '445566', 50.00, 1, 91001, DATE '2024-05-10')
ON CONFLICT (sequencial_cheque_pre) DO NOTHING;

INSERT INTO korva_fin.movimento_cheque_pre (sequencial_movimento_bancario, sequencial_cheque_pre, codigo_tipo_baixa,
        tipo, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data)
VALUES (7561, 82001, 9331, 1, 50.00, 50.00, 0, 0, 0, 0, DATE '2024-05-02')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.credito_identificado_cheque (id_credito_identificado_cheque, sequencial_credito_indefinido,
                                                   sequencial_cheque_pre, valor_liquido, sequencial_movimento_bancario)
VALUES (82001, 7561, 82001, 50.00, 7561)
ON CONFLICT (id_credito_identificado_cheque) DO NOTHING;

INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor,
                                          codigo_historico, codigo_especie_movimento, codigo_empenho, documento,
                                          nominal, codigo_empresa, origem)
VALUES (82001, 91001, DATE '2024-05-03', 20.00, 8703, '8702', '73830', 'DEV82001', 'CHURRASCARIA FOGO ALTO', 1, 'R')
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;

INSERT INTO korva_fin.credito_identificado_devolucao (id_credito_identificado_devolucao, sequencial_credito_indefinido,
                                                      sequencial_movimento_bancario)
VALUES (82001, 7561, 82001)
ON CONFLICT (id_credito_identificado_devolucao) DO NOTHING;

-- The keys a window makes come after these.
DO $$
BEGIN
    PERFORM setval('korva_fin.sq_receb_titulo', greatest((SELECT last_value FROM korva_fin.sq_receb_titulo), 82100));
    PERFORM setval('korva_fin.sq_credito_identificado',
                   greatest((SELECT last_value FROM korva_fin.sq_credito_identificado), 82100));
    PERFORM setval('korva_fin.sq_credito_identificado_cheque',
                   greatest((SELECT last_value FROM korva_fin.sq_credito_identificado_cheque), 82100));
    PERFORM setval('korva_fin.sq_credito_identificado_devolucao',
                   greatest((SELECT last_value FROM korva_fin.sq_credito_identificado_devolucao), 82100));
    PERFORM setval('korva_fin.sq_movimento_bancario',
                   greatest((SELECT last_value FROM korva_fin.sq_movimento_bancario), 82100));
END
$$;
