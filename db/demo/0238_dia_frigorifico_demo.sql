-- A meat-packing plant's day on the demo: cattle bought in the state go into
-- the receiving pens, and each entry category of the day (cattle purchase 1,
-- packaging 2, freight 3) has its automatic rule per tax for the states its
-- suppliers and carriers come from.

INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES
    (9001, 'Currais de recepção', 1)
ON CONFLICT (codigo_almoxarifado) DO NOTHING;

INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao,
                                            credito_presumido_pis_cofins) VALUES
    (9001, '01022990', 'Bovinos vivos', 60),
    (9002, '99999999', 'Serviço de transporte de cargas', NULL)
ON CONFLICT (id_classificacao_fiscal) DO NOTHING;

UPDATE korva_mat.material SET codigo_almoxarifado = 9001, id_classificacao_fiscal = 9001
 WHERE codigo_material = 9001;
INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES
    (9001, 9001, 1)
ON CONFLICT (codigo_material, codigo_almoxarifado) DO NOTHING;

-- The imported samples' materials: packaging and freight classes.
UPDATE korva_mat.material SET id_classificacao_fiscal = 1
 WHERE codigo_material IN (23001, 23002, 23003) AND id_classificacao_fiscal IS NULL;
UPDATE korva_mat.material SET id_classificacao_fiscal = 9002
 WHERE codigo_material = 23004 AND id_classificacao_fiscal IS NULL;

INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES
    (1353, 'Aquisição de serviço de transporte', 'E', 'DE'),
    (2353, 'Aquisição de serviço de transporte de outro estado', 'E', 'FE')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;

-- ICMS: cattle deferred within the state, taxed from another; packaging and
-- freight from the samples' states.
INSERT INTO korva_fis.parametro_imp_ent_icms
    (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, id_classificacao_fiscal,
     data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, credita_icms,
     credita_icms_st, credita_diferencial_aliquota, difal_forma_calculo, usuario_criacao, data_criacao)
SELECT 9000 + row_number() OVER (), r.categoria, r.origem, 'MT', r.classe, DATE '2026-01-01', r.natureza, r.cst,
       r.aliquota, 0, r.credita, 0, 0, 'U', 'KORVA', TIMESTAMP '2026-01-02 08:00'
  FROM (VALUES (1, 'MT', 9001, 1101, '051', 0, 0),
               (1, 'GO', 9001, 2101, '000', 7, 1),
               (1, 'MS', 9001, 2101, '000', 7, 1),
               (2, 'PE', 1, 2101, '000', 7, 1),
               (2, 'SP', 1, 2101, '000', 7, 1),
               (2, 'PR', 1, 2101, '000', 7, 1),
               (2, 'SC', 1, 2101, '000', 7, 1),
               (2, 'EX', 1, 3101, '000', 0, 0),
               (3, 'MT', 9002, 1353, '090', 0, 0),
               (3, 'SP', 9002, 2353, '090', 0, 0),
               (3, 'RS', 9002, 2353, '090', 0, 0),
               (3, 'SC', 9002, 2353, '090', 0, 0))
       AS r (categoria, origem, classe, natureza, cst, aliquota, credita)
 WHERE NOT EXISTS (SELECT 1 FROM korva_fis.parametro_imp_ent_icms x WHERE x.id_parametro_imp_ent_icms >= 9001
                                                                      AND x.id_parametro_imp_ent_icms < 9100);

INSERT INTO korva_fis.parametro_imp_ent_ipi
    (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_classificacao_fiscal, data_inicial,
     codigo_situacao_tributaria, aliquota, credita_ipi, debita_ipi, usuario_criacao, data_criacao) VALUES
    (9001, 1, 9001, DATE '2026-01-01', '003', 0, 0, 0, 'KORVA', TIMESTAMP '2026-01-02 08:00'),
    (9002, 3, 9002, DATE '2026-01-01', '003', 0, 0, 0, 'KORVA', TIMESTAMP '2026-01-02 08:00')
ON CONFLICT (id_parametro_imp_ent_ipi) DO NOTHING;

-- PIS/COFINS: the agroindustry's presumed credit on cattle, the basic rates
-- on freight.
INSERT INTO korva_fis.parametro_imp_ent_piscofins
    (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, id_classificacao_fiscal, data_inicial,
     codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins,
     credita_pis, credita_cofins, usuario_criacao, data_criacao) VALUES
    (9001, 1, 9001, DATE '2026-01-01', 2, 7, '50', 0.99, 4.56, 1, 1, 'KORVA', TIMESTAMP '2026-01-02 08:00'),
    (9002, 3, 9002, DATE '2026-01-01', 2, 1, '50', 1.65, 7.6, 1, 1, 'KORVA', TIMESTAMP '2026-01-02 08:00')
ON CONFLICT (id_parametro_imp_ent_piscofins) DO NOTHING;

-- The rest of the real samples: the multimodal CT-e's carrier, the product of
-- the homologation NF-e and the selector switch of the furnace parts.
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj, nome, uf, simples_nacional) VALUES
    (2306, 1, 2306, 'F', '11111111111111', 'Transportes Multimodais Ltda', 'SP', 0)
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade, natureza_estabelecimento) VALUES
    (2306, 'Transportes Multimodais Ltda', '11111111111111', 'SP', 'A', 2306, 0)
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('LU', 'Licença de uso')
ON CONFLICT (codigo_unidade_medida) DO NOTHING;
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, aplicacao_direta, codigo_almoxarifado,
                                id_classificacao_fiscal) VALUES
    (23005, 'LICENÇA DE USO DE SOFTWARE', 'UN', 'D', 1, 2301, 1),
    (23006, 'CHAVE SELETORA PARA FORNO', 'PC', 'D', 1, 2301, 1)
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (23005, 2301), (23006, 2301)
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator) VALUES (23005, 'LU', 1)
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) VALUES
    (2303, '01042', 23005), (2304, '0149000059', 23006)
ON CONFLICT DO NOTHING;

-- The samples' goods go into stock: an item taken into stock needs no cost
-- split of its own before the invoice is saved.
UPDATE korva_mat.material SET aplicacao_direta = 0 WHERE codigo_material IN (23002, 23003, 23005, 23006);
-- The units the samples' suppliers sell in, as the materials are stocked.
INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator) VALUES
    (23002, 'PC', 1), (23003, 'UN', 1), (23006, 'PC', 1)
ON CONFLICT DO NOTHING;
