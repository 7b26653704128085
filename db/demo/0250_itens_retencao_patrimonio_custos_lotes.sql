-- Demo rows of an item's withholding, assets, costs, lots and import data:
-- four open invoices (730001 assets bought, 730002 assets transferred,
-- 730003 lots and trip-expense costs, 730004 an import), each with one item,
-- the categories that steer their tabs, REINF processes, assets, both charts,
-- trip expenses and packings.

INSERT INTO korva_mat.categoria_nota_entrada
    (sequencial_categoria_entrada, descricao, ativa, devolucao, imprime_nota_devolucao, nota_complemento, frete,
     utiliza_permissao_usuario, atualiza_estoque_entrada, controle_patrimonial, operacao_controle_patrimonial,
     objeto_custo_item_nota_entrada, utiliza_despesa_viagem, importacao, informar_equipamento_item) VALUES
    (7301, 'Aquisição de imobilizado', 1, 0, 0, 0, 0, 0, 'N', 1, 'A', 0, 0, 0, 0),
    (7302, 'Transferência de imobilizado', 1, 0, 0, 0, 0, 0, 'N', 1, 'T', 0, 0, 0, 0),
    (7303, 'Insumos com lote e frete de viagens', 1, 0, 0, 0, 0, 0, 'S', 0, NULL, 1, 1, 0, 0),
    (7304, 'Importação de equipamentos', 1, 0, 0, 0, 0, 0, 'S', 0, NULL, 0, 0, 1, 0)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;

INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade,
                                  previdencia_sobre_receita_bru) VALUES
    (7310, 'Máquinas Pantanal Ltda', '73100000000110', 'MT', 'A', 7310, 0),
    (7311, 'Transportes Araguaia (CPRB)', '73110000000120', 'MT', 'A', 7311, 1),
    (7312, 'Industrias Hamburgo GmbH', NULL, 'EX', 'A', 7312, 0)
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade) VALUES
    (7320, 'Serra elétrica de carcaça', 'UN', 'N'),
    (7321, 'Vacina contra aftosa', 'DS', 'S'),
    (7322, 'Diesel S10', 'L', 'N')
ON CONFLICT (codigo_material) DO NOTHING;

INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator) VALUES
    (7321, 'CX', 50)
ON CONFLICT DO NOTHING;

-- Packings: the vaccine by dose and in boxes of 50 doses.
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, codigo_produto, descricao_faturamento,
                               codigo_unidade_medida, quantidade_caixa) VALUES
    (7330, 7321, 'VAC-DS', 'Vacina aftosa - dose', 'DS', 1),
    (7331, 7321, 'VAC-CX50', 'Vacina aftosa - caixa 50 doses', 'CX', 50)
ON CONFLICT (sequencial_produto) DO NOTHING;

INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_ipi, substituicao_icms, valor_servico,
     valor_total, origem, conferida, situacao, sequencial_categoria_entrada, importada) VALUES
    (730001, 1, 7310, 73001, '1', 'NFE', korva.agora()::date - 3, korva.agora()::date - 1, 24000.00, 0, 0, 0, 0, 0, 0,
     24000.00, 'M', 'N', 'A', 7301, 0),
    (730002, 1, 7310, 73002, '1', 'NFE', korva.agora()::date - 3, korva.agora()::date - 1, 8000.00, 0, 0, 0, 0, 0, 0,
     8000.00, 'M', 'N', 'A', 7302, 0),
    (730003, 1, 7311, 73003, '1', 'NFE', korva.agora()::date - 2, korva.agora()::date, 2500.00, 0, 0, 0, 0, 0,
     1000.00, 3500.00, 'M', 'N', 'A', 7303, 0),
    (730004, 1, 7312, 73004, '1', 'NFE', korva.agora()::date - 20, korva.agora()::date, 52000.00, 0, 0, 0, 0, 0, 0,
     52000.00, 'M', 'N', 'A', 7304, 0)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO korva_mat.item_entrada
    (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_unidade_medida,
     unidade_entrada, quantidade, quantidade_conversao, quantidade_und, valor_unitario_item, valor_unitario,
     valor_mercadoria, valor_total, codigo_bem_inicial, descricao_bem, gerar_ciap_bem, valor_base_ciap_bem,
     numero_parcela_ciap_bem, valor_original_ciap_bem, prev_possui_contribuicao, codigo_tipo_imposto,
     prev_base_calculo, prev_aliquota, tpvia_transporte_intermediario, import_valor_adicional_renov,
     import_tipo_intermediador, tipo_di, numero_di) VALUES
    (7300101, 730001, 7320, 1, 'UN', 'UN', 2, 2, 2, 12000.00, 12000.00, 24000.00, 24000.00, 7301,
     'SERRA ELÉTRICA DE CARCAÇA', 1, 1020.000, 48, 1020.00, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (7300201, 730002, 7320, 1, 'UN', 'UN', 1, 1, 1, 8000.00, 8000.00, 8000.00, 8000.00, 7303,
     'SERRA ELÉTRICA (TRANSFERIDA)', 0, 0, NULL, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (7300301, 730003, 7321, 1, 'DS', 'DS', 500, 500, 500, 5.00, 5.00, 2500.00, 2500.00, NULL, NULL, 0, 0, NULL, 0,
     1, 7340, 1000.00, 3.5, NULL, NULL, NULL, NULL, NULL),
    (7300401, 730004, 7320, 1, 'UN', 'UN', 4, 4, 4, 13000.00, 13000.00, 52000.00, 52000.00, NULL, NULL, 0, 0, NULL,
     0, 0, NULL, NULL, NULL, 1, 350.00, 2, 0, '26/0012345-6')
ON CONFLICT (sequencial_item_entrada) DO NOTHING;

-- The asset that the transfer brings back under its old code, and CIAP of the purchase.
INSERT INTO korva_fis.categoria (id_categoria, descricao, calcular_depreciacao, taxa_depreciacao, vida_util) VALUES
    (7350, 'Máquinas e equipamentos', 1, 10, 10), (7351, 'Veículos', 1, 20, 5)
ON CONFLICT (id_categoria) DO NOTHING;

INSERT INTO korva_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, id_categoria, valor_aquisicao,
                           codigo_objeto_custo) VALUES
    (7360, 7390, 1, 'CAMINHÃO BOIADEIRO', 7351, 420000.00, NULL)
ON CONFLICT (id_bem) DO NOTHING;

CALL pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada(7300101, 48, 1020.00, 21.250);

-- Withholding: a tax type with principal, gross-revenue and special rates, and a judicial process.
INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, reinf_retencao_previdenciaria,
    permitir_todas_categorias, reinf_aliquota_principal, reinf_aliquota_cprb, reinf_aliquota_15_anos,
    reinf_aliquota_20_anos, reinf_aliquota_25_anos, permitir_aliquotas_diversas) VALUES
    (7340, 'INSS retido sobre serviços', 1, 1, 1, 11, 3.5, 4, 3, 2, 0)
ON CONFLICT (codigo_tipo_imposto) DO NOTHING;

INSERT INTO korva_fis.reinf_processo (id_reinf_processo, numero_processo, codigo_tipo_processo, codigo_empresa,
                                      inicio_validade) VALUES
    (7370, '10000012020201234567', 2, 1, DATE '2024-01-01'),
    (7371, '20000022021201234567', 1, 1, DATE '2024-06-01')
ON CONFLICT (id_reinf_processo) DO NOTHING;

INSERT INTO korva_fis.reinf_processo_suspensao (id_reinf_processo_suspensao, id_reinf_processo, codigo_suspensao,
                                                codigo_indicativo_suspensao, data_decisao) VALUES
    (7372, 7370, '00000000000001', '92', DATE '2024-02-15'),
    (7373, 7371, '00000000000002', '90', DATE '2024-07-10')
ON CONFLICT (id_reinf_processo_suspensao) DO NOTHING;

-- Both charts: commitments and the unified chart's ledger accounts with their cost objects.
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
    (7380, 'Frota de gado vivo', 1), (7381, 'Sala de desossa', 1)
ON CONFLICT (codigo_objeto_custo) DO NOTHING;

INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (7382, 'Despesas operacionais', 'D')
ON CONFLICT (codigo_grupo_empenho) DO NOTHING;

INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo)
VALUES (7383, 1, '73830', 'Fretes sobre compras', 1), (7384, 1, '73840', 'Insumos veterinários', 1)
ON CONFLICT (codigo_conta_contabil) DO NOTHING;

INSERT INTO korva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo)
SELECT v.conta, v.objeto
  FROM (VALUES (7383, 7380), (7384, 7380), (7384, 7381)) v(conta, objeto)
 WHERE NOT EXISTS (SELECT 1 FROM korva_fis.conta_contabil_objeto_custo x
                    WHERE x.codigo_conta_contabil = v.conta AND x.codigo_objeto_custo = v.objeto);

INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho,
                               codigo_conta_contabil) VALUES
    ('73830', 'Fretes sobre compras', 1, 1, 7382, 7383),
    ('73840', 'Insumos veterinários', 1, 1, 7382, 7384)
ON CONFLICT (codigo_empenho) DO NOTHING;

INSERT INTO korva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (7385, 'Metade frota, metade desossa')
ON CONFLICT (id_tabela_rateio) DO NOTHING;
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)
VALUES ('7386', 'Manutenção da frota', 1, 1, 7382), ('7387', 'Manutenção da desossa', 1, 1, 7382)
ON CONFLICT (codigo_empenho) DO NOTHING;
INSERT INTO korva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho,
                                          codigo_objeto_custo, percentual) VALUES
    (7386, 7385, 7386, 7380, 50), (7387, 7385, 7387, 7381, 50)
ON CONFLICT (id_tabela_rateio_item) DO NOTHING;

-- Trip expenses the CPRB carrier charged: two free, one of another company's account.
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
VALUES (7388, 2, '73830', 'Fretes sobre compras (outra empresa)')
ON CONFLICT (codigo_conta_contabil) DO NOTHING;

INSERT INTO korva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor,
    codigo_conta_contabil, id_bem, codigo_objeto_custo, quantidade, despesa_valor) VALUES
    (7391, 7390, 7311, 7383, 7360, 7380, 180, 1150.00),
    (7392, 7390, 7311, 7383, 7360, 7380, 0, 350.00),
    (7393, 7391, 7311, 7388, NULL, NULL, 0, 90.00)
ON CONFLICT (id_cte_viagem_despesa) DO NOTHING;
