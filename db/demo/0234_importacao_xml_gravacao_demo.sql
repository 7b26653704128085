-- NF-e import saved end to end: the products of the sample NF-e of
-- Alimentos Ltda. (supplier 2302) that earlier imports had not met, and what
-- the packaging category (2) maps their tax situations to.

INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, aplicacao_direta, codigo_almoxarifado) VALUES
    (8901, 'GRANOLA TRADICIONAL', 'UN', 'D', 0, 2301),
    (8902, 'MIX DE GRÃOS', 'UN', 'D', 0, 2301),
    (8903, 'CHÁ MATCHA', 'UN', 'D', 0, 2301)
ON CONFLICT (codigo_material) DO NOTHING;

INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado) VALUES
    (8901, 2301), (8902, 2301), (8903, 2301)
ON CONFLICT DO NOTHING;

-- The quinoa comes in 100 g units and is stocked by the kilogram.
INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator, unidade_default) VALUES
    (23001, 'UN', 0.1, 0), (8901, 'UN', 1, 1), (8902, 'UN', 1, 1), (8903, 'UN', 1, 1)
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) VALUES
    (2302, '1078', 8901), (2302, '1147', 8902), (2302, '1178', 8903)
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, codigo_situacao_ipi_para) VALUES
    (2, '051', '049')
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de, codigo_st_pis_cofins_para) VALUES
    (2, '06', '73')
ON CONFLICT DO NOTHING;
