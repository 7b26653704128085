-- Demo rows of the older detail's "I&tens" and "Imp&ostos" ("Notas Fiscais de
-- Entrada (tela antiga)", "&Altera"):
--   169001  imported from XML, three items (one with printed lot labels):
--           removing one or two is refused, all three ask for the XML again;
--   169002  items of 100,00, 100,00 and 100,01 under a 10,00 discount (3,33,
--           3,33 and 3,34, the cost rows of the third making 96,67), a
--           generated and a manual tax line; its supplier has three CT-e trip
--           expenses not yet distributed;
--   169003  a fixed-asset item of the CIAP category "T" (47 parcels: the
--           original value must exceed the base).
-- The natures 1101 (DE), 2101 (FE) and 3101 (EI) come with the items' demo.

INSERT INTO korva_mat.categoria_nota_entrada
    (sequencial_categoria_entrada, descricao, ativa, devolucao, imprime_nota_devolucao, nota_complemento, frete,
     utiliza_permissao_usuario, atualiza_estoque_entrada, id_modelo_documento_efd, livro_fiscal,
     utiliza_despesa_viagem, credito_ciap, controle_patrimonial, operacao_controle_patrimonial)
VALUES
    (16901, 'Compra com livro fiscal e despesas de viagem (tela antiga)', 1, 0, 0, 0, 0, 0, 'S', 2, 1, 1, 0, 0, NULL),
    (16902, 'Compra de ativo com CIAP - transferência (tela antiga)', 1, 0, 0, 0, 0, 0, 'S', 2, 1, 0, 1, 1, 'T')
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;

INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_ipi, substituicao_icms, valor_servico,
     valor_total, senha, origem, conferida, situacao, sequencial_categoria_entrada, codigo_indice,
     id_modelo_documento_efd, importada, tipo_frete, tipo_documentos_relacionados, rateio_manual, voucher,
     voucher_utilizado)
SELECT n.chave, 1, 16501, n.numero, '1', 'NF', korva.agora()::date - 3, korva.agora()::date - 2, n.produtos,
       n.descontos, 0, 0, 0, 0, 0, n.produtos - n.descontos, n.chave, 'M', 'N', 'A', n.categoria, 1, 2, n.importada,
       'C', 'NE', 0, 0, 0
  FROM (VALUES (169001, 69001, 30.00, 0.00, 16901, 1),
               (169002, 69002, 300.01, 10.00, 16901, 0),
               (169003, 69003, 1000.00, 0.00, 16902, 0)) AS n(chave, numero, produtos, descontos, categoria, importada)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO korva_mat.item_entrada
    (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_natureza_operacao,
     quantidade_conversao, quantidade_und, unidade_entrada, quantidade, valor_unitario_item, valor_mercadoria,
     valor_total, valor_unitario, codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe,
     situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, desconto_nota,
     tributacao_alterada_manual, gerar_ciap_bem, numero_parcela_ciap_bem, valor_base_ciap_bem,
     valor_original_ciap_bem)
VALUES
    (169011, 169001, 9, 1, 1101, 1, 1, 'UN', 1, 10.00, 10.00, 10.00, 10.00, '000', 12, 10.00, 1.20, '003', '70', '70',
     0, 0, 0, NULL, NULL, NULL),
    (169012, 169001, 10, 1, 1101, 1, 1, 'UN', 1, 10.00, 10.00, 10.00, 10.00, '000', 12, 10.00, 1.20, '003', '70', '70',
     0, 0, 0, NULL, NULL, NULL),
    (169013, 169001, 11, 1, 1101, 1, 1, 'KG', 1, 10.00, 10.00, 10.00, 10.00, '000', 12, 10.00, 1.20, '003', '70', '70',
     0, 0, 0, NULL, NULL, NULL),
    (169021, 169002, 9, 1, 1101, 1, 1, 'UN', 1, 100.00, 100.00, 100.00, 96.67, '000', 12, 96.67, 11.60, '003', '70',
     '70', 3.33, 0, 0, NULL, NULL, NULL),
    (169022, 169002, 10, 1, 1101, 1, 1, 'UN', 1, 100.00, 100.00, 100.00, 96.67, '000', 12, 96.67, 11.60, '003', '70',
     '70', 3.33, 0, 0, NULL, NULL, NULL),
    (169023, 169002, 11, 1, 1101, 1, 1, 'KG', 1, 100.01, 100.01, 100.01, 96.67, '000', 12, 96.67, 11.60, '003', '70',
     '70', 3.34, 0, 0, NULL, NULL, NULL),
    (169031, 169003, 9, 1, 1101, 1, 1, 'UN', 1, 1000.00, 1000.00, 1000.00, 1000.00, '000', 12, 1000.00, 120.00,
     '003', '70', '70', 0, 0, 1, 47, 1000.00, 1000.00)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;

INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, quantidade, etiqueta_impressa,
                                     numero_lote_fabrica)
VALUES (169011, 169011, 1, 1, 'L-69011')
ON CONFLICT (id_lote_validade) DO NOTHING;

-- The third item's cost rows: the one of highest id took the last cent.
INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,
                                                 codigo_material, codigo_almoxarifado, valor)
VALUES (169024, 169002, 11, 1, 48.34), (169025, 169002, 11, 1, 48.33)
ON CONFLICT (id_objeto_custo_item_entrada) DO NOTHING;

INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                          codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                          imposto_creditado, origem)
VALUES (169026, 169002, 1, 1, 1101, 290.01, 12, 34.80, 'A'),
       (169027, 169002, 21, 1, 1101, 300.01, 0.5, 1.50, 'M')
ON CONFLICT (sequencial_tributacao_entrada) DO NOTHING;

-- Trip expenses of the supplier on an account of company 1: "Despesa" of an
-- item of 169002 lists them.
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
VALUES (16901, 1, '3.2.01.169', 'Despesas de viagem')
ON CONFLICT (codigo_conta_contabil) DO NOTHING;
INSERT INTO korva_fis.cte_viagem (id_cte_viagem, data_emissao) VALUES (16901, korva.agora()::date - 5)
ON CONFLICT (id_cte_viagem) DO NOTHING;
INSERT INTO korva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor,
                                          codigo_conta_contabil, quantidade, despesa_valor)
VALUES (169041, 16901, 16501, 16901, 40, 250.00), (169042, 16901, 16501, 16901, 0, 35.50),
       (169043, 16901, 16501, 16901, 0, 12.00)
ON CONFLICT (id_cte_viagem_despesa) DO NOTHING;
