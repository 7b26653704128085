-- Demo rows of the item form and its tax rules: tax situations of every kind
-- the checks tell apart, natures with their PIS/COFINS credit links, an
-- ordinary, an ICMS-transfer and a special-regime category beside the return
-- category, a fiscal class and one automatic rule per tax. The rules stay
-- off until a start date is set in the configuration.

INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, diferimento, codigo_tipo_tributacao,
                                           substituicao_tributaria, codigo_tipo_reducao) VALUES
    ('051', 1, 1, 0, 0), ('060', 0, 3, 1, 0)
ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;

INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao,
                                               tributado_aliquota_zero) VALUES
    ('050', 1, 'S', 0)
ON CONFLICT (codigo_situacao_ipi) DO NOTHING;

INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, codigo_tipo_tributacao, operacao,
                                                      tributado_aliquota_zero, permite_pessoa_fisica,
                                                      incide_custo_medio) VALUES
    ('56', 3, 'E', 0, 1, 1), ('98', 9, 'E', 0, 0, 0)
ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;
UPDATE korva_fis.situacao_tributaria_pis_cofins SET incide_custo_medio = 1 WHERE codigo_situacao_tributaria = '50';

INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES
    (1, 'Alíquota básica'), (2, 'Alíquotas diferenciadas'), (7, 'Crédito presumido da agroindústria')
ON CONFLICT (codigo_credito) DO NOTHING;
INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES
    (1, 'Aquisição de bens para revenda'), (2, 'Aquisição de bens utilizados como insumo')
ON CONFLICT (codigo_credito) DO NOTHING;
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES
    (1101, 1), (1101, 7), (2101, 1)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES
    (1101, 2), (2101, 2)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao,
                                            credito_presumido_pis_cofins) VALUES
    (1, '48191000', 'Caixas de papel ou cartão canelado', NULL),
    (2, '25010020', 'Sal a granel', 60)
ON CONFLICT (id_classificacao_fiscal) DO NOTHING;
UPDATE korva_mat.material SET id_classificacao_fiscal = 1 WHERE codigo_material IN (9, 10);
UPDATE korva_mat.material SET id_classificacao_fiscal = 2 WHERE codigo_material = 11;

UPDATE korva_mat.categoria_nota_entrada
   SET nota_transferencia_icms = 0, possui_regime_especial = 0
 WHERE sequencial_categoria_entrada IN (1, 2, 4);
INSERT INTO korva_mat.categoria_nota_entrada
    (sequencial_categoria_entrada, descricao, ativa, devolucao, imprime_nota_devolucao, nota_complemento, frete,
     utiliza_permissao_usuario, atualiza_estoque_entrada, id_modelo_documento_efd, nota_transferencia_icms,
     possui_regime_especial) VALUES
    (20, 'Transferência de ICMS entre filiais', 1, 0, 0, 0, 0, 0, 'S', 1, 1, 0),
    (21, 'Compra em regime especial de ICMS', 1, 0, 0, 0, 0, 0, 'S', 1, 0, 1)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;

-- One rule per tax for packaging bought within Mato Grosso (category 2).
INSERT INTO korva_fis.parametro_imp_ent_icms
    (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, id_classificacao_fiscal,
     data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, credita_icms,
     credita_icms_st, credita_diferencial_aliquota, difal_forma_calculo, usuario_criacao, data_criacao) VALUES
    (1, 2, 'MT', 'MT', 1, DATE '2026-01-01', 1101, '000', 17, 0, 1, 0, 0, 'U', 'KORVA', TIMESTAMP '2026-01-02 08:00')
ON CONFLICT (id_parametro_imp_ent_icms) DO NOTHING;
INSERT INTO korva_fis.parametro_imp_ent_ipi
    (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_classificacao_fiscal, data_inicial,
     codigo_situacao_tributaria, aliquota, credita_ipi, debita_ipi, usuario_criacao, data_criacao) VALUES
    (1, 2, 1, DATE '2026-01-01', '003', 0, 0, 0, 'KORVA', TIMESTAMP '2026-01-02 08:00')
ON CONFLICT (id_parametro_imp_ent_ipi) DO NOTHING;
INSERT INTO korva_fis.parametro_imp_ent_piscofins
    (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, id_classificacao_fiscal, data_inicial,
     codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins,
     credita_pis, credita_cofins, usuario_criacao, data_criacao) VALUES
    (1, 2, 1, DATE '2026-01-01', 2, 1, '50', 1.65, 7.6, 1, 1, 'KORVA', TIMESTAMP '2026-01-02 08:00')
ON CONFLICT (id_parametro_imp_ent_piscofins) DO NOTHING;

INSERT INTO korva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto,
                                          codigo_tipo_tributacao, codigo_empresa, observacao, aliquota) VALUES
    (30, 1101, 3, 1, NULL, 'PIS sobre insumos', 1.65), (31, 1101, 4, 1, NULL, 'COFINS sobre insumos', 7.6)
ON CONFLICT (id_observacao_imposto) DO NOTHING;
