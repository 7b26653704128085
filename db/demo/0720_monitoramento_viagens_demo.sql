-- Trip monitoring: company 7350 on the monitoring service ("T"), company
-- 7351 on the route planner ("P"), their APIs and resources, and a load
-- list of each with vehicle, driver, carrier and orders (the planner's with
-- route ids and points of interest). The APIs have no URL, so nothing
-- leaves the demo.
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao,
                                  id_api_carga_trafegus, id_api_carga_pathfind, codigo_pgr_padrao) VALUES
    (7350, 1, 'T', 7350, NULL, 15),
    (7351, 1, 'P', NULL, 7351, NULL)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, dominio, usuario, senha) VALUES
    (7350, 'Monitoramento de Viagens', NULL, NULL, 'korva-demo', 'demo'),
    (7351, 'Roteirizador', NULL, 'OP-DEMO', 'korva-demo', 'demo-uuid')
ON CONFLICT (id_integracao_api) DO NOTHING;
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
SELECT 7350 + n, 7350, r, '/' || r
  FROM unnest(ARRAY['Authenticate', 'BuscarVeiculo', 'EnviarVeiculo', 'BuscarMotorista', 'EnviarMotorista',
                    'BuscarAjudante', 'EnviarAjudante', 'BuscarTransportador', 'EnviarTransportador',
                    'InserirViagem', 'AtualizarViagem', 'cancelarViagem']) WITH ORDINALITY AS t(r, n)
ON CONFLICT (id_integracao_recurso) DO NOTHING;
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
SELECT 7370 + n, 7351, r, s
  FROM unnest(ARRAY['Authenticate', 'confirmarCarregamento', 'consultarliberacaoViagem', 'liberarViagem',
                    'consultaliberacaoViagem', 'reverterliberacaoViagem'],
              ARRAY['/auth', '/loading', '/routes/:idRoute/release', '/routes/:idRoute/release',
                    '/routes/:idRoute/release', '/routes/:idRoute/revert']) WITH ORDINALITY AS t(r, s, n)
ON CONFLICT (id_integracao_recurso) DO NOTHING;

INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj, nome, uf) VALUES
    (7350, 1, 7350, 'F', '52998224725', 'VALDIR PRATES', 'SP'),
    (7351, 1, 7351, 'T', '11222333000181', 'TRANSPORTES SERRA AZUL LTDA', 'SP')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) VALUES
    (7350, 'TRANSPORTES SERRA AZUL LTDA', 7351)
ON CONFLICT (sequencial_transportadora) DO NOTHING;
INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (7350, 'VALDIR PRATES', 7350);
INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa, ativo_inativo, tipo_rodado) VALUES
    (7350, 7350, 'FRG-4B21', 'A', '03')
ON CONFLICT (id_equipamento) DO NOTHING;

INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa_veiculo, codigo_veiculo,
                                codigo_motorista, sequencial_transportadora) VALUES
    (7350, 7350, DATE '2026-12-18', 'FRG4B21', 7350, 7350, 7350),
    (7351, 7351, DATE '2026-12-18', 'FRG4B21', 7350, 7350, 7350)
ON CONFLICT (sequencial_romaneio) DO NOTHING;
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, rota_monitoramento_id,
                              rota_monitoramento_poi) VALUES
    (735001, 7350, 7350, NULL, NULL),
    (735101, 7351, 7351, 'ROTA-88', 'POI-CENTRO'),
    (735102, 7351, 7351, 'ROTA-88', 'POI-LAPA')
ON CONFLICT (sequencial_pedido) DO NOTHING;
