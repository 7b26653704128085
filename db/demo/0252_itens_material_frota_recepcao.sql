-- Demo rows of an item's material entry and cost rows: invoice 810001 of
-- fuel for the fleet (its category asks for the asset of each cost row), its
-- physical reception with the warehouse the fuel was put away in, a return
-- occurrence report naming an exported product, the company's fuel group
-- and family, a vehicle and an industrial object, a material group with its
-- consumption account, a material with IVA defaults and an employee to name
-- as an asset's responsible.

INSERT INTO korva_mat.grupo (codigo_familia, codigo_grupo, descricao, codigo_empenho, permite_todas_contas_consumo) VALUES
    (8101, 8101, 'Combustíveis', '7386', 0),
    (8102, 8102, 'Carnes para exportação', NULL, 1)
ON CONFLICT (codigo_familia, codigo_grupo) DO NOTHING;

INSERT INTO korva_fro.parametro_empresa (codigo_empresa, codigo_grupo_combustivel, codigo_familia_combustivel)
VALUES (1, 8101, 8101)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, tipo_material, aplicacao_direta,
                                codigo_almoxarifado, codigo_familia, codigo_grupo, utiliza_lote_validade,
                                iva_codigo_cfop, iva_rubro, iva_inciso, iva_caixa, iva_aliquota) VALUES
    (8101, 'Diesel S500', 'L', 'D', 'M', 1, 1, 8101, 8101, 'N', NULL, NULL, NULL, NULL, NULL),
    (8102, 'Picanha resfriada', 'KG', 'D', 'P', 0, 1, 8102, 8102, 'N', NULL, NULL, NULL, NULL, NULL),
    (8103, 'Envase de exportação (IVA)', 'UN', 'D', 'M', 0, 1, NULL, NULL, 'N', 1102, '020', 'A', '12', 22.00)
ON CONFLICT (codigo_material) DO NOTHING;

INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES
    (8101, 1, 1), (8102, 1, 1), (8103, 1, 1)
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.categoria_nota_entrada
    (sequencial_categoria_entrada, descricao, ativa, devolucao, imprime_nota_devolucao, nota_complemento, frete,
     utiliza_permissao_usuario, atualiza_estoque_entrada, controle_patrimonial, objeto_custo_item_nota_entrada,
     utiliza_despesa_viagem, importacao, informar_equipamento_item) VALUES
    (8101, 'Combustível da frota', 1, 0, 0, 0, 0, 0, 'S', 0, 1, 0, 0, 1)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;

INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_ipi, substituicao_icms, valor_servico,
     valor_total, origem, conferida, situacao, sequencial_categoria_entrada, importada) VALUES
    (810001, 1, 7310, 81001, '1', 'NFE', korva.agora()::date - 2, korva.agora()::date, 6000.00, 0, 0, 0, 0, 0, 0,
     6000.00, 'M', 'N', 'A', 8101, 0)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO korva_mat.item_entrada
    (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_unidade_medida,
     unidade_entrada, quantidade, quantidade_conversao, quantidade_und, valor_unitario_item, valor_unitario,
     valor_mercadoria, valor_total, aplicacao_direta) VALUES
    (8100101, 810001, 8101, 1, 'L', 'L', 1000, 1000, 1000, 6.00, 6.00, 6000.00, 6000.00, 1)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;

-- The reception put the fuel away in warehouse 1: another warehouse on the
-- item is refused when a cost row is added.
INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_documento, numero_nota_entrada, serie,
                                        id_entidade, data_recepcao)
VALUES (8120, 1, 'N', 81001, '1', 7310, korva.agora()::date - 1)
ON CONFLICT (id_recepcao_produto) DO NOTHING;
INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, codigo_material, quantidade,
                                             codigo_almoxarifado)
VALUES (8121, 8120, 8101, 1000, 1)
ON CONFLICT (id_item_recepcao_produto) DO NOTHING;

-- A return of exported picanha on invoice 810001: typing material 8102 names
-- the item by the product's export description.
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, codigo_produto, descricao_faturamento,
                               descricao_exportacao, codigo_unidade_medida)
VALUES (8130, 8102, 'PIC-EXP', 'Picanha resfriada a vácuo', 'CHILLED BEEF PICANHA', 'KG')
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, situacao, data,
                                              codigo_empresa, sequencial_nota_entrada, nota_entrada)
VALUES (8140, 8142, 'P', 'A', korva.agora()::date - 5, 1, 810001, 1)
ON CONFLICT (id_boletim_ocorrencia_dev) DO NOTHING;
INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,
                                                   sequencial_produto, codigo_unidade_medida, peso)
VALUES (8141, 8140, 8130, 'KG', 120.0)
ON CONFLICT (id_boletim_ocorrencia_dev_item) DO NOTHING;
INSERT INTO korva_ven.container_produto (id_container_produto, sequencial_pedido, sequencial_produto, numero_container)
VALUES (8143, 8142, 8130, 'MSKU8143000')
ON CONFLICT (id_container_produto) DO NOTHING;

-- A vehicle of the fleet and an industrial object, the assets a fuel cost row may name.
INSERT INTO korva_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, codigo_objeto_custo) VALUES
    (8150, 8150, 1, 'Caminhão boiadeiro', 7380),
    (8151, 8151, 1, 'Caldeira da graxaria', 7381)
ON CONFLICT (id_bem) DO NOTHING;
INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa, ativo_inativo)
VALUES (8152, 8150, 'QBA8150', 'A')
ON CONFLICT (id_equipamento) DO NOTHING;
INSERT INTO korva_man.objeto_industria (id_objeto_industria, id_bem, descricao)
VALUES (8153, 8151, 'Caldeira da graxaria')
ON CONFLICT (id_objeto_industria) DO NOTHING;

INSERT INTO korva_rh.funcionario (codigo_funcionario, nome)
SELECT 8160, 'Carlos Almeida (manutenção)'
 WHERE NOT EXISTS (SELECT 1 FROM korva_rh.funcionario WHERE codigo_funcionario = 8160);

-- Service orders: maintenance orders (one requested by a purchase) and an open
-- fleet order of the truck.
INSERT INTO korva_man.ordem_servico (numero_ordem_servico, descricao, data_abertura, id_objeto_industria) VALUES
    (8170, 'Troca de queimadores da caldeira', korva.agora()::date - 10, 8153),
    (8171, 'Revisão das bombas de vácuo', korva.agora()::date - 3, NULL)
ON CONFLICT (numero_ordem_servico) DO NOTHING;
INSERT INTO korva_fro.ordem_servico (numero_ordem_servico, id_equipamento, data_abertura)
VALUES (8172, 8152, korva.agora()::date - 1)
ON CONFLICT (numero_ordem_servico) DO NOTHING;
