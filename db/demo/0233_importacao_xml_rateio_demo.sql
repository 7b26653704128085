-- Cost rows of imported freight documents: a closed purchase of meat and
-- boxes whose groups keep stock accounts, a freight category that charges a
-- CT-e referring to that purchase on those accounts (600/400 of the freight),
-- another that charges one freight account; two producer notes of one number
-- told apart by their values.
INSERT INTO korva_mat.grupo (codigo_familia, codigo_grupo, descricao) VALUES
    (83, 8301, 'Carnes'), (83, 8302, 'Embalagens')
ON CONFLICT (codigo_familia, codigo_grupo) DO NOTHING;

INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, codigo_familia, codigo_grupo) VALUES
    (8301, 'DIANTEIRO BOVINO', 'KG', 'D', 83, 8301), (8302, 'CAIXA DE PAPELÃO', 'UN', 'D', 83, 8302)
ON CONFLICT (codigo_material) DO NOTHING;

INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES
    (8301, 1, '11301', 'Estoque de carnes'), (8302, 1, '11302', 'Estoque de embalagens'),
    (8303, 1, '41001', 'Fretes sobre compras')
ON CONFLICT (codigo_conta_contabil) DO NOTHING;

INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (8301, 'Logística de entrada', 1)
ON CONFLICT (codigo_objeto_custo) DO NOTHING;

INSERT INTO korva_mat.grupo_conta_contabil (codigo_grupo, codigo_empresa, codigo_familia, conta_estoque) VALUES
    (8301, 1, 83, 8301), (8302, 1, 83, 8302)
ON CONFLICT (codigo_grupo, codigo_empresa) DO NOTHING;

INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, frete, eh_frete,
                                              relacionar_documentos, obter_conta_doc_referenciado, empenho_frete,
                                              objeto_custo_frete) VALUES
    (8301, 'Frete sobre compras (contas da nota)', 1, 1, 1, 1, NULL, 8301),
    (8302, 'Frete sobre compras', 1, 1, 1, 0, 41001, 8301)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;

INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
                                    especie, data_emissao, data_entrada, total_produtos, valor_total, origem, situacao,
                                    sequencial_categoria_entrada, chave_acesso_nfe) VALUES
    (8301, 1, 2302, 8301, '1', 'NFE', DATE '2026-03-02', DATE '2026-03-03', 1000.00, 1000.00, 'M', 'F', 1,
     '51260334128745000152550010000083011000083010')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
                                    valor_unitario, valor_mercadoria, valor_total) VALUES
    (8301, 8301, 8301, 30, 20.00, 600.00, 600.00), (8302, 8301, 8302, 200, 2.00, 400.00, 400.00)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;

INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_entidade, numero, serie, especie, data_emissao,
                                            valor_total) VALUES
    (8301, 1001, 4410, '1', 'NFP', DATE '2026-03-01', 100.00),
    (8302, 1001, 4410, '1', 'NFP', DATE '2026-03-01', 250.00)
ON CONFLICT (id_nota_fiscal_produtor) DO NOTHING;
