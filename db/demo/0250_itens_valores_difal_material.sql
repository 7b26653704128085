-- Demo rows of the item values, DIFAL, ICMS relief and material entry:
-- materials of each type (one blocked, one service) with purchase-unit
-- conversions, warehouses with stock (one material's default warehouse
-- belongs to another company), a supplier from São Paulo with SUFRAMA and a
-- DIFAL form, one automatic rule per tax for its purchases, ICMS benefits,
-- an invoice from it with a complement, and a storage remittance. The
-- automatic rules start on 01/01/2026.

UPDATE korva.config_korva SET inicio_imposto_entrada_auto = DATE '2026-01-01', calculo_faturamento = 'METODO_M';
UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = 1, incidencia_trib_pis_cofins = 1 WHERE codigo_empresa = 1;

INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, uf)
VALUES (7200, 'Frigorífico Serra Azul Filial Goiás', 'Serra Azul GO', 'GO')
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
    ('KG', 'Quilograma'), ('CX', 'Caixa'), ('UN', 'Unidade'), ('FD', 'Fardo')
ON CONFLICT (codigo_unidade_medida) DO NOTHING;

INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao, possui_excecao_regra_difal,
                                            forma_calculo_difal) VALUES
    (7200, '3923.21.90', 'Sacos de plástico', 0, NULL),
    (7201, '8201.30.00', 'Ferramentas manuais', 1, 'D')
ON CONFLICT (id_classificacao_fiscal) DO NOTHING;

INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES
    (7200, 'Almoxarifado Embalagens', 1), (7201, 'Almoxarifado Manutenção', 1), (7202, 'Almoxarifado Filial GO', 7200)
ON CONFLICT (codigo_almoxarifado) DO NOTHING;

INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, tipo_material,
                                id_classificacao_fiscal, codigo_almoxarifado, aplicacao_direta) VALUES
    (7200, 'Saco plástico para carcaça', 'UN', 'D', 'P', 7200, 7202, 0),
    (7201, 'Faca de desossa', 'UN', 'D', 'M', 7201, 7201, 0),
    (7202, 'Caixa de papelão antiga', 'UN', 'B', 'M', 7200, 7200, 0),
    (7203, 'Afiação de facas', 'UN', 'D', 'S', NULL, 7201, 1)
ON CONFLICT (codigo_material) DO NOTHING;

INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator) VALUES
    (7200, 'FD', 500), (7201, 'CX', 12)
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES
    (7200, 7202, 1), (7200, 7201, 1), (7200, 7200, 1), (7201, 7201, 1), (7202, 7200, 1), (7203, 7201, 1)
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, simples_nacional, nome, uf) VALUES
    (7200, 1, 7200, 'F', 0, 'Plásticos Paulista Ltda', 'SP')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade, natureza_estabelecimento,
                                  forma_calculo_difal, suframa, data_validade_suframa, orgao_publico) VALUES
    (7200, 'Plásticos Paulista Ltda', '72000000000172', 'SP', 'A', 7200, 2, 'U', '200172000', DATE '2026-12-31', 0)
ON CONFLICT (codigo_fornecedor) DO NOTHING;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf, id_entidade) VALUES
    (7200, 'Plásticos Paulista Ltda', '72000000000172', 'SP', 7200)
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES
    (2101, 'Compra para industrialização de outro estado', 'E', 'FE'),
    (2556, 'Compra de material para uso e consumo de outro estado', 'E', 'FE')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (2556, 2)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (2556, 1)
ON CONFLICT DO NOTHING;

UPDATE korva_fis.situacao_tributaria_pis_cofins
   SET aliquota_pis_nao_cumulativo = 1.65, aliquota_cofins_nao_cumulativo = 7.6, aliquota_pis_cumulativo = 0.65,
       aliquota_cofins_cumulativo = 3
 WHERE codigo_situacao_tributaria IN ('50', '56');

INSERT INTO korva_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio) VALUES
    (1, '020', 'MT810001'), (1, '040', 'MT810002')
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.categoria_ajustes_efd (id_categoria_ajustes_efd, uf, finalidade, sequencial_categoria_entrada,
                                            codigo_ajuste) VALUES
    (7200, 'MT', 'ID', 2, 'MT10000072')
ON CONFLICT (id_categoria_ajustes_efd) DO NOTHING;

INSERT INTO korva_mat.parametro_materiais (codigo_empresa, marcar_auto_nota_entrada_difal) VALUES (1, 1)
ON CONFLICT (codigo_empresa) DO UPDATE SET marcar_auto_nota_entrada_difal = 1;

-- Packaging and tools bought from São Paulo (category 2): ICMS with DIFAL
-- from 12 % to 17 %, IPI and PIS/COFINS for the supplier's entity.
INSERT INTO korva_fis.parametro_imp_ent_icms
    (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, data_inicial,
     codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, aliquota_diferencial,
     credita_icms, credita_icms_st, credita_diferencial_aliquota, aliquota_origem, aliquota_icms_interno,
     difal_forma_calculo, usuario_criacao, data_criacao) VALUES
    (7200, 2, 'SP', 'MT', DATE '2026-01-01', 2556, '000', 12, 0, 5, 1, 0, 1, 12, 17, 'D', 'KORVA',
     TIMESTAMP '2026-01-02 08:00')
ON CONFLICT (id_parametro_imp_ent_icms) DO NOTHING;
INSERT INTO korva_fis.parametro_imp_ent_ipi
    (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade, data_inicial, codigo_situacao_tributaria,
     aliquota, credita_ipi, debita_ipi, usuario_criacao, data_criacao) VALUES
    (7200, 2, 7200, DATE '2026-01-01', '003', 0, 0, 0, 'KORVA', TIMESTAMP '2026-01-02 08:00')
ON CONFLICT (id_parametro_imp_ent_ipi) DO NOTHING;
INSERT INTO korva_fis.parametro_imp_ent_piscofins
    (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, id_entidade, data_inicial, codigo_base_credito,
     codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credita_pis, credita_cofins,
     usuario_criacao, data_criacao) VALUES
    (7200, 2, 7200, DATE '2026-01-01', 2, 1, '50', 1.65, 7.6, 1, 1, 'KORVA', TIMESTAMP '2026-01-02 08:00')
ON CONFLICT (id_parametro_imp_ent_piscofins) DO NOTHING;

-- An open invoice from the São Paulo supplier and the invoice that complements it.
INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_ipi, valor_total, origem, situacao,
     sequencial_categoria_entrada, codigo_indice, importada, nota_complemento, serie_complemento) VALUES
    (720001, 1, 7200, 720001, '1', 'NFE', korva.agora()::date - 3, korva.agora()::date - 1, 1000.00, 0, 0, 0, 0,
     1000.00, 'M', 'A', 2, 1, 0, NULL, NULL),
    (720002, 1, 7200, 720002, '1', 'NFE', korva.agora()::date - 1, korva.agora()::date, 150.00, 0, 0, 0, 0,
     150.00, 'M', 'A', 2, 1, 0, 720001, '1')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO korva_mat.item_entrada
    (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_unidade_medida,
     unidade_entrada, quantidade, quantidade_conversao, quantidade_und, valor_unitario_item, valor_mercadoria,
     valor_total, valor_unitario, codigo_natureza_operacao, codigo_situacao_tributaria, icms, base_calculo_icms,
     valor_icms_nfe, credita_icms, aliquota_icms_interno, aliquota_estado_origem, diferencial_aliquota,
     forma_calculo_difal, id_classificacao_fiscal, utilizacao) VALUES
    (720001, 720001, 7200, 7200, 'FD', 'UN', 2, 2, 1000, 500.00, 1000.00, 1000.00, 1.00, 2556, '000', 12, 1000.00,
     120.00, 1, 17, 12, 5, 'D', 7200, 'C'),
    (720002, 720002, 7200, 7200, 'UN', 'UN', 0, 0, 0, 0, 150.00, 150.00, 0, 2556, '000', 0, 0, 0, 0, 17, 12, 5,
     'D', 7200, 'C')
ON CONFLICT (sequencial_item_entrada) DO NOTHING;

-- A storage remittance issued to the São Paulo supplier with the packaging material.
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, remessa_armazenagem) VALUES
    (7200, 'Remessa para armazenagem', 1), (7201, 'Venda', 0)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;
INSERT INTO korva_ven.pedido (sequencial_pedido, sequencial_categoria_pedido) VALUES (7200, 7200)
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, descricao_faturamento) VALUES
    (7200, 7200, 'Saco plástico para carcaça')
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, data_saida,
                                  codigo_cliente, valor_total, situacao, sequencial_pedido) VALUES
    (7200, 720101, 1, '1', 'NFE', korva.agora()::date - 10, 7200, 500.00, 'I', 7200)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO korva_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, quantidade)
VALUES (7200, 7200, 1000)
ON CONFLICT DO NOTHING;
