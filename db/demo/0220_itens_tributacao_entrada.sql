-- Demo rows of the items and taxes of incoming invoices: tax situations,
-- natures of operation, materials and warehouses, tax types with a withheld
-- one, and two items of invoice 2 with their automatic tax lines.

INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, diferimento, codigo_tipo_tributacao,
                                           substituicao_tributaria, codigo_tipo_reducao) VALUES
    ('000', 0, 1, 0, 0), ('010', 0, 1, 1, 0), ('020', 0, 1, 0, 1), ('040', 0, 2, 0, 0), ('090', 0, 3, 0, 0)
ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;

INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao,
                                               tributado_aliquota_zero) VALUES
    ('000', 1, 'E', 0), ('003', 3, 'E', 0), ('049', 3, 'E', 0)
ON CONFLICT (codigo_situacao_ipi) DO NOTHING;

INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, codigo_tipo_tributacao, operacao,
                                                      tributado_aliquota_zero, permite_pessoa_fisica) VALUES
    ('50', 1, 'E', 0, 1), ('70', 3, 'E', 0, 1), ('73', 1, 'E', 1, 1)
ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;

INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES
    (1101, 'Compra para industrialização', 'E', 'DE'),
    (1556, 'Compra de material para uso ou consumo', 'E', 'DE'),
    (2101, 'Compra para industrialização de fora do estado', 'E', 'FE'),
    (3101, 'Compra para industrialização do exterior', 'E', 'EI')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;

INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade) VALUES
    (9, 'Caixa de papelão 40x30', 'UN', 'N'), (10, 'Fita adesiva 48 mm', 'UN', 'N'), (11, 'Sal grosso', 'KG', 'N')
ON CONFLICT (codigo_material) DO NOTHING;

INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator) VALUES
    (9, 'FD', 25), (11, 'SC', 25)
ON CONFLICT (codigo_material, codigo_unidade_medida) DO NOTHING;

INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES
    (1, 'Almoxarifado central', 1), (2, 'Expedição', 1)
ON CONFLICT (codigo_almoxarifado) DO NOTHING;

INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES
    (9, 1, 1), (10, 1, 1), (11, 1, 1), (11, 2, 0)
ON CONFLICT (codigo_material, codigo_almoxarifado) DO NOTHING;

UPDATE korva_fis.pais SET id_pais = codigo_pais WHERE id_pais IS NULL;

INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, retencao_fonte, base_calculo_cumulativa,
                                    incluir_dirf, tipo_aliquota_imp_retencao, aliquota_fixa_imp_retencao,
                                    permitir_todas_categorias) VALUES
    (1, 'ICMS', 1, 0, 0, 0, NULL, NULL, 1), (2, 'IPI', 1, 0, 0, 0, NULL, NULL, 1),
    (3, 'PIS', 1, 0, 0, 0, NULL, NULL, 1), (4, 'COFINS', 1, 0, 0, 0, NULL, NULL, 1),
    (11, 'ISS', 1, 0, 0, 0, NULL, NULL, 1),
    (20, 'IRRF', 1, 1, 0, 1, 'F', 1.5, 1),
    (21, 'Taxa de inspeção sanitária', 1, 0, 0, 0, NULL, NULL, 1)
ON CONFLICT (codigo_tipo_imposto) DO NOTHING;

INSERT INTO korva_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto)
    SELECT 1058, codigo_tipo_imposto FROM korva_fis.tipo_imposto
ON CONFLICT DO NOTHING;

INSERT INTO korva_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao) VALUES
    (1, 1708, 'Remuneração de serviços profissionais')
ON CONFLICT (id_tipo_retencao_irrf) DO NOTHING;

INSERT INTO korva_fis.tipo_imposto_ret_permitido (codigo_tipo_imposto, id_tipo_retencao_irrf) VALUES (20, 1)
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto,
                                          codigo_tipo_tributacao, codigo_empresa, observacao) VALUES
    (1, 1556, 1, 2, NULL, 'Material de uso e consumo: ICMS sem crédito')
ON CONFLICT (id_observacao_imposto) DO NOTHING;

INSERT INTO korva_mat.item_entrada
    (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
     codigo_natureza_operacao, quantidade_conversao, quantidade_und, unidade_entrada, quantidade,
     valor_unitario_item, valor_mercadoria, valor_total, valor_unitario, codigo_situacao_tributaria, icms,
     base_calculo_icms, valor_icms_nfe, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins,
     aliquota_percentual_pis, aliquota_percentual_cofins, base_calculo_pis, base_calculo_cofins, valor_pis_nfe,
     valor_cofins_nfe, tributacao_alterada_manual, credita_icms, credita_ipi) VALUES
    (9001, 2, 9, 1, 1101, 400, 400, 'FD', 10000, 30.00, 12000.00, 12000.00, 1.2, '000', 12, 12000.00, 1440.00,
     '003', '50', '50', 1.65, 7.6, 12000.00, 12000.00, 198.00, 912.00, 0, 1, 0),
    (9002, 2, 10, 1, 1556, 178, 178, 'UN', 178, 5.00562, 890.50, 890.50, 5.00562, '040', 0,
     0, 0, '003', '70', '70', 0, 0, 0, 0, 0, 0, 0, 1, 0)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;

SELECT setval('korva_mat.sq_item_entrada', greatest(10000, nextval('korva_mat.sq_item_entrada')));

CALL pkg_tributacao_entrada.gera_tributacao_item(2);
