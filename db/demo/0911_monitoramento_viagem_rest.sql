-- A company on the REST trip-monitoring layout ("X"): its API and resources
-- (no URL, so nothing leaves the demo), a client type, a client with a
-- delivery place, products and a vehicle with its type and owner, none yet
-- with the service's ids, and a billed load list of two orders with
-- authorised NF-e and their items, the first covered by a CT-e.

INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES
    (89110, 'Rondonópolis', 'MT', '5107602')
ON CONFLICT (id_cidade) DO NOTHING;
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, uf, cidade)
VALUES (7330, 'Frigorífico Vale do Rio Vermelho Ltda', 'Frigo Vale', '22.333.444/0001-05', '22333444000105', 'MT',
        'Rondonópolis')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, id_api_ravex,
                                  id_empresa_ravex, id_embarcador_ravex)
VALUES (7330, 1, 'X', 7330, 301, 302)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES
    (7330, 'Monitoramento de Viagens REST', NULL, 'korva-demo', 'demo')
ON CONFLICT (id_integracao_api) DO NOTHING;
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
SELECT 89110 + n, 7330, r, s
  FROM unnest(ARRAY['Authenticate', 'enviarGrupoReferencia', 'obterEstado', 'obterCidade', 'enviarPontoReferencia',
                    'enviarProdutos', 'enviarPedido', 'enviarItensPedido', 'localizarViagemFaturadaIdentificador',
                    'enviarViagemFaturada', 'localizarEntrega', 'enviarEntregas', 'enviarNotasFiscais',
                    'enviarItensNotasFiscais', 'cancelarViagemFaturada', 'enviarTipoVeiculo',
                    'localizarTransportadora', 'enviarVeiculo'],
              ARRAY['/token', '/grupos-referencia', '/estados?sigla=:sigla&pais=:pais', '/cidades/:estadoId/:nome',
                    '/pontos-referencia', '/produtos', '/pedidos', '/pedidos/:id_pedido/itens',
                    '/viagens-faturadas/identificador/', '/viagens-faturadas',
                    '/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_integracao_ravex_pedido',
                    '/viagens-faturadas/:id_viagem_monitoramento/entregas',
                    '/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas',
                    '/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas/'
                        || ':id_integracao_monitoramento_nota/itens',
                    '/viagens-faturadas/:id_viagem_monitoramento/cancelar', '/tipos-veiculo', '/transportadoras/',
                    '/veiculos']) WITH ORDINALITY AS t(r, s, n)
ON CONFLICT (id_integracao_recurso) DO NOTHING;

INSERT INTO korva_fin.tipo_cliente (sequencial_tipo_cliente, descricao) VALUES (89110, 'Atacado')
ON CONFLICT (sequencial_tipo_cliente) DO NOTHING;
INSERT INTO korva_ven.entidade (id_entidade, ativa, cpf_cnpj, nome, uf, fone) VALUES
    (89110, 1, '44555666000177', 'Atacadão Cerrado Ltda', 'MT', '(66) 3421-9000')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, inscricao_estadual, e_mail, sequencial_tipo_cliente,
                               id_entidade, endereco, numero, bairro, cep, id_cidade, uf, latitude, longitude) VALUES
    (89110, 'Atacadão Cerrado Ltda', '44555666000177', '131234567', 'compras@cerrado.com.br', 89110, 89110,
     'Avenida Lions Internacional', '1500', 'Vila Aurora', '78740-000', 89110, 'MT', '-16,4673', '-54,6372')
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO korva_fin.local_entrega (id_local_entrega, codigo_cliente, endereco, numero, bairro, cep, id_cidade, uf)
VALUES (89110, 89110, 'Rua Fernando Corrêa da Costa', '320', 'Centro', '78700-000', 89110, 'MT')
ON CONFLICT (id_local_entrega) DO NOTHING;
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, peso_bruto,
                               peso_liquido, peso_medio_estoque) VALUES
    (89110, '3101', 'Contrafilé bovino resfriado', 'KG', 1.02, 1, NULL),
    (89111, '3102', 'Costela bovina em caixa', 'CX', 20.5, 20, 20)
ON CONFLICT (sequencial_produto) DO NOTHING;

INSERT INTO korva_fro.tipo_frota (codigo_tipo, descricao, capacidade_m3, capacidade_kg) VALUES
    (89110, 'Truck refrigerado', 45, 14000)
ON CONFLICT (codigo_tipo) DO NOTHING;
INSERT INTO korva_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf) VALUES
    (89110, 'Transportes Cerrado Frio Ltda', '55666777000188')
ON CONFLICT (codigo_proprietario) DO NOTHING;
INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa, uf_placa, tipo_rodado, codigo_tipo,
                                   codigo_proprietario, numero_patrimonio, tara_kg) VALUES
    (89110, 89110, 'QBR7H45', 'MT', '01', 89110, 89110, 'FR-110', 7200)
ON CONFLICT (id_equipamento) DO NOTHING;

INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, placa_veiculo, km_final,
                                transbordo_carga, possui_romaneio_transbordo) VALUES
    (89110, 7330, 89110, 'QBR7H45', 215, 0, 0)
ON CONFLICT (sequencial_romaneio) DO NOTHING;
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, id_local_entrega, sequencial_romaneio,
                              ordem_carregamento, data_emissao, data_entrega, observacao) VALUES
    (89110, 7330, 89110, 89110, 89110, 1, '2026-03-01 07:30', '2026-03-02 08:00', 'Entregar na doca 3'),
    (89111, 7330, 89110, NULL, 89110, 2, '2026-03-01 08:10', '2026-03-02 14:00', NULL)
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, tipo_unidade_medida, expedido, quantidade_peso) VALUES
    (89110, 89110, 89110, 250, 38.9, 'K', 1, 248.6),
    (89111, 89110, 89111, 12, 410, 'U', 0, NULL),
    (89112, 89111, 89110, 120, 38.9, 'K', 1, 121.35)
ON CONFLICT (sequencial_item_pedido) DO NOTHING;

INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, codigo_empresa, tipo_documento, especie, serie,
                                   numero_documento, data_emissao, valor_total, nome_destinatario) VALUES
    (89110, 0, 'A', 7330, '1', 'NFE', '1', 4110, '2026-03-01', 14590.54, 'Atacadão Cerrado Ltda'),
    (89111, 0, 'A', 7330, '1', 'NFE', '1', 4111, '2026-03-01', 4720.52, 'Atacadão Cerrado Ltda')
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto, codigo_produto,
                                 descricao, unidade, quantidade, valor_unitario, valor_total) VALUES
    (89110, 89110, 1, 89110, '3101', 'Contrafilé bovino resfriado', 'KG', 248.6, 38.9, 9670.54),
    (89111, 89110, 2, 89111, '3102', 'Costela bovina em caixa', 'CX', 12, 410, 4920.00),
    (89112, 89111, 1, 89110, '3101', 'Contrafilé bovino resfriado', 'KG', 121.35, 38.9, 4720.52)
ON CONFLICT (id_item_nota) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, sequencial_romaneio,
                                  sequencial_pedido, id_nota_fiscal, codigo_cliente, valor_total, peso_bruto,
                                  peso_liquido, quantidade_volumes, situacao) VALUES
    (89110, 4110, 7330, '1', 89110, 89110, 89110, 89110, 14590.54, 500.6, 494.6, 22, 'A'),
    (89111, 4111, 7330, '1', 89110, 89111, 89111, 89110, 4720.52, 123.8, 121.35, 6, 'A')
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, especie, data_emissao, situacao, codigo_empresa,
                           valor_total_carga, valor_prestacao_servico_total) VALUES
    (89110, 611, 1, 'CTE', '2026-03-01', 'A', 7330, 14590.54, 850.00)
ON CONFLICT (id_cte) DO NOTHING;
INSERT INTO korva_fis.cte_viagem (id_cte_viagem, data_emissao, id_cte) VALUES (89110, '2026-03-01', 89110)
ON CONFLICT (id_cte_viagem) DO NOTHING;
INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_nota_saida) VALUES
    (89110, 89110, 89110)
ON CONFLICT (id_cte_viagem_pedido) DO NOTHING;
