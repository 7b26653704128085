-- Referenced documents: a freight invoice naming a romaneio of three exit
-- notes, a cattle purchase naming its cattle receipt, and one naming a CT-e.
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) VALUES
    (40, 'Transportadora Pantanal Ltda', 1004)
ON CONFLICT (sequencial_transportadora) DO NOTHING;
INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre, transbordo_carga, data_romaneio,
                                placa, uf, sequencial_transportadora) VALUES
    (7001, NULL, 0, DATE '2026-02-20', 'QBC1D23', 'MT', 40)
ON CONFLICT (sequencial_romaneio) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, data_saida,
                                  codigo_cliente, sequencial_romaneio, valor_total, situacao) VALUES
    (70011, 15001, 1, '1', 'NFe', TIMESTAMP '2026-02-20 08:00:00', 201, 7001, 18500.00, 'A'),
    (70012, 15002, 1, '1', 'NFe', TIMESTAMP '2026-02-20 08:10:00', 201, 7001, 22340.50, 'A'),
    (70013, 15003, 1, '1', 'NFe', TIMESTAMP '2026-02-20 08:20:00', 201, 7001, 9875.25, 'A')
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_entidade, tipo_frete) VALUES (7101, 1001, 'C')
ON CONFLICT (id_ordem_compra_gado) DO NOTHING;
INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_entidade, numero, serie,
                                            especie, data_emissao, valor_total) VALUES
    (7102, 7101, 1001, 3321, '1', 'NFP', DATE '2026-02-18', 84500.00)
ON CONFLICT (id_nota_fiscal_produtor) DO NOTHING;
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_emissao, valor_frete) VALUES
    (7103, 7101, DATE '2026-02-19', 1250.00)
ON CONFLICT (id_recebimento_gado) DO NOTHING;

INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, especie, data_emissao, valor_prestacao_servico_total,
                           chave_acesso, situacao, emitente_id_entidade, tomador_id_entidade) VALUES
    (7201, 88123, 1, 'CTe', DATE '2026-02-21', 3150.00, '51260255666777000136570010000881231000881230', 'A', 1004, 1001)
ON CONFLICT (id_cte) DO NOTHING;

-- The freight invoice of the romaneio, a cattle purchase and a CT-e reference.
INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, valor_total, origem, situacao, sequencial_categoria_entrada, codigo_indice,
     id_modelo_documento_efd, tipo_documentos_relacionados, rateio_manual)
VALUES (7301, 1, 104, 5501, '1', 'CTe', DATE '2026-02-21', DATE '2026-02-22', 2800.00, 2800.00, 'M', 'A', 3, 1, 3, 'NS', 0),
       (7302, 1, 101, 3321, '1', 'NFP', DATE '2026-02-18', DATE '2026-02-19', 84500.00, 84500.00, 'M', 'A', 1, 1, 1, 'RG', 0),
       (7303, 1, 101, 5502, '1', 'NF', DATE '2026-02-21', DATE '2026-02-22', 3150.00, 3150.00, 'M', 'A', 1, 1, 1, 'CT', 0)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo,
                                               nota_saida_relacionada, sequencial_romaneio, id_nota_fiscal_produtor,
                                               id_recebimento_gado, id_cte) VALUES
    (nextval('korva_mat.sq_nota_entrada_documentos'), 7301, 'S', 70011, 7001, NULL, NULL, NULL),
    (nextval('korva_mat.sq_nota_entrada_documentos'), 7301, 'S', 70012, 7001, NULL, NULL, NULL),
    (nextval('korva_mat.sq_nota_entrada_documentos'), 7301, 'S', 70013, 7001, NULL, NULL, NULL),
    (nextval('korva_mat.sq_nota_entrada_documentos'), 7302, 'R', NULL, NULL, 7102, 7103, NULL),
    (nextval('korva_mat.sq_nota_entrada_documentos'), 7303, 'C', NULL, NULL, NULL, NULL, 7201);
