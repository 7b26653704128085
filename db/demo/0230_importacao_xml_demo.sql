-- NF-e and CT-e import: the issuers of the sample documents as suppliers,
-- materials with their units and warehouse, and what earlier imports of the
-- packaging (2) and freight (3) categories remembered.

INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj, nome, uf, simples_nacional) VALUES
    (2301, 1, 2301, 'F', '75335849000115', 'Teste Produtos Médicos Ltda - ME', 'PE', 1),
    (2302, 1, 2302, 'F', '34128745000152', 'Alimentos Ltda.', 'SP', 0),
    (2303, 1, 2303, 'F', '06117473000150', 'UNIMAKE SOLUCOES CORPORATIVAS LTDA', 'PR', 0),
    (2304, 1, 2304, 'F', '75277525000178', 'Fornos LTDA', 'SC', 0),
    (2305, 1, 2305, 'F', '78408960000182', 'KERBER E CIA. LTDA.', 'SC', 0)
ON CONFLICT (id_entidade) DO NOTHING;

-- Their states, so an imported invoice of theirs can be closed.
INSERT INTO korva_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES
    ('PE', 'Pernambuco', 26), ('PR', 'Paraná', 41), ('SC', 'Santa Catarina', 42)
ON CONFLICT (uf) DO NOTHING;

INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade, natureza_estabelecimento) VALUES
    (2301, 'Teste Produtos Médicos Ltda - ME', '75335849000115', 'PE', 'A', 2301, 1),
    (2302, 'Alimentos Ltda.', '34128745000152', 'SP', 'A', 2302, 2),
    (2303, 'UNIMAKE SOLUCOES CORPORATIVAS LTDA', '06117473000150', 'PR', 'A', 2303, 1),
    (2304, 'Fornos LTDA', '75277525000178', 'SC', 'A', 2304, 2),
    (2305, 'KERBER E CIA. LTDA.', '78408960000182', 'SC', 'A', 2305, 0)
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
    ('UN', 'Unidade'), ('KG', 'Quilograma'), ('CX', 'Caixa'), ('PC', 'Peça')
ON CONFLICT (codigo_unidade_medida) DO NOTHING;

INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES
    (2301, 'Almoxarifado central', 1)
ON CONFLICT (codigo_almoxarifado) DO NOTHING;

INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, aplicacao_direta, codigo_almoxarifado) VALUES
    (23001, 'QUINOA EM GRÃOS', 'KG', 'D', 0, 2301),
    (23002, 'RESISTÊNCIA ELÉTRICA PARA FORNO', 'PC', 'D', 1, 2301),
    (23003, 'MATERIAL CIRÚRGICO', 'UN', 'D', 1, 2301),
    (23004, 'FRETE SOBRE COMPRAS', 'UN', 'D', 1, 2301)
ON CONFLICT (codigo_material) DO NOTHING;

INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado) VALUES
    (23001, 2301), (23002, 2301), (23003, 2301), (23004, 2301)
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator) VALUES
    (23001, 'CX', 12)
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) VALUES
    (2302, '1208', 23001), (2302, '1210', 23001), (2302, '1211', 23001),
    (2304, '0141400002', 23002), (2304, '0141400001', 23002),
    (2301, '880945', 23003), (2301, '880930', 23003), (2301, '880200', 23003)
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, codigo_natureza_operacao_para) VALUES
    (2, '6101', '2101'), (2, '6102', '2102'), (2, '3101', '3101'), (3, '6353', '2353')
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) VALUES
    (2, '000', '090'), (2, '040', '040'), (2, '101', '090'), (3, '00', '090')
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, codigo_situacao_ipi_para) VALUES
    (2, '050', '049'), (2, '053', '049'), (2, '099', '049'), (3, '053', '049')
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de, codigo_st_pis_cofins_para) VALUES
    (2, '01', '50'), (2, '07', '70'), (2, '49', '98')
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, material_descricao_de,
    codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins)
VALUES (2301, 3, 'Frete', 23004, 'UN', '090', 12, '049', 0, '70', 0, 0)
ON CONFLICT (id_parametro_import_xml_cte) DO NOTHING;
