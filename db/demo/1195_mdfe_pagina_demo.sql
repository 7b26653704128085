-- The MDF-e page: company 1's manifests 11951 to 11956 ("Gerenciador e-Doc:
-- MDF-e" with those ids) in every situation it manages, D, P, A, E and C with
-- their load closed, and 11956 whose load is still open (never listed). The
-- authorised one belongs to master romaneio 11950, so the romaneio page of its
-- child romaneio 11951 shows the MDF-e tab; the closed one travels on trip
-- 97001, so the trip page shows it too.
INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre, codigo_empresa, data_romaneio, placa)
VALUES (11950, NULL, 1, korva.agora()::date, 'QBM1F58'),
       (11951, 11950, 1, korva.agora()::date, 'QBM1F58')
ON CONFLICT (sequencial_romaneio) DO NOTHING;
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   especie, serie, numero_documento, data_emissao, origem, valor_total,
                                   nome_destinatario, usuario_criacao, data_criacao, data_saida_entrada)
VALUES (11951, 0, 'D', 1, 1, '1', 'NFE', '1', 11951, korva.agora()::date, 'A', 4200.00, 'Supermercados Araguaia Ltda',
        'SUPERVISOR', korva.agora(), korva.agora()::date)
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, data_saida,
                                  codigo_cliente, sequencial_romaneio, valor_total, situacao, id_nota_fiscal)
VALUES (11951, 11951, 1, '1', 'NFE', korva.agora(), 201, 11951, 4200.00, 'A', 11951)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, modelo_codigo_documento, situacao_mdfe, situacao_fechamento,
                            numero_mdfe, serie, chave_acesso, data_emissao, forma_emissao, tipo_emitente,
                            total_valor_mercadoria_transp, sequencial_romaneio, id_cte_viagem, numero_protocolo,
                            data_autorizacao, usuario_criacao, usuario_cancelamento, data_cancelamento)
VALUES
    (11951, 1, '58', 'D', 'F', 1951, 1, NULL, korva.agora(), 1, 2, 4200.00, NULL, NULL, NULL, NULL,
     'SUPERVISOR', NULL, NULL),
    (11952, 1, '58', 'P', 'F', 1952, 1, '51241211222333000181580010000019521000019520', korva.agora(), 1, 2, 3150.75,
     NULL, NULL, NULL, NULL, 'SUPERVISOR', NULL, NULL),
    (11953, 1, '58', 'A', 'F', 1953, 1, '51241211222333000181580010000019531000019535', korva.agora(), 1, 2, 4200.00,
     11950, NULL, '951240000019530', korva.agora(), 'SUPERVISOR', NULL, NULL),
    (11954, 1, '58', 'E', 'F', 1954, 1, '51241211222333000181580010000019541000019540', korva.agora() - interval '2 day',
     1, 1, 9800.00, NULL, 97001, '951240000019540', korva.agora() - interval '2 day', 'SUPERVISOR', NULL, NULL),
    (11955, 1, '58', 'C', 'F', 1955, 1, '51241211222333000181580010000019552000019556', korva.agora() - interval '3 day',
     2, 2, 120.00, NULL, NULL, NULL, NULL, 'SUPERVISOR', 'SUPERVISOR', korva.agora() - interval '1 day'),
    (11956, 1, '58', 'D', 'A', 1956, 1, NULL, korva.agora(), 1, 2, 50.00, NULL, NULL, NULL, NULL, 'SUPERVISOR', NULL,
     NULL)
ON CONFLICT (id_mdfe) DO NOTHING;
