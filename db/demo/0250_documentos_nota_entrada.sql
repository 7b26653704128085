-- Demo rows of the documents behind incoming invoices: a cattle purchase with
-- its cattle order, a fuel invoice with refuelling orders of trips, export
-- expenses split over export invoices, an expense contract instalment, a
-- sales commission closing, and a CT-e with its carrier, cities, freight
-- letter and the invoice whose freight it pays.

INSERT INTO korva_mat.categoria_nota_entrada
    (sequencial_categoria_entrada, descricao, ativa, devolucao, imprime_nota_devolucao, nota_complemento, frete,
     utiliza_permissao_usuario, atualiza_estoque_entrada, id_modelo_documento_efd, exige_ordem_compra_animais,
     exige_ordem_abastecimento, utiliza_invoice, contrato_despesa, valida_comissao, tipo_frete,
     id_modalidade_transporte) VALUES
    (7901, 'Compra de animais com ordem de compra', 1, 0, 0, 0, 0, 0, 'S', 1, 1, 0, 0, 0, 0, NULL, NULL),
    (7902, 'Combustível de viagens', 1, 0, 0, 0, 0, 0, 'N', 1, 0, 1, 0, 0, 0, NULL, NULL),
    (7903, 'Despesas de exportação', 1, 0, 0, 0, 0, 0, 'N', 1, 0, 0, 1, 0, 0, NULL, NULL),
    (7904, 'Contrato de despesas', 1, 0, 0, 0, 0, 0, 'N', 1, 0, 0, 0, 1, 0, NULL, NULL),
    (7905, 'Comissão de representantes', 1, 0, 0, 0, 0, 0, 'N', 1, 0, 0, 0, 0, 1, NULL, NULL),
    (7906, 'Frete rodoviário de compras', 1, 0, 0, 0, 1, 0, 'N', 3, 0, 0, 0, 0, 0, 'F', 7901)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;

INSERT INTO korva_mat.modalidade_transporte (id_modalidade_transporte, codigo_modalidade_transporte, descricao,
        utiliza_placa) VALUES
    (7901, 'R', 'Rodoviário', 1), (7902, 'A', 'Aéreo', 0)
ON CONFLICT (id_modalidade_transporte) DO NOTHING;
UPDATE korva_ven.transportadora SET placa_veiculo = 'QBC1D23', uf_placa = 'MS' WHERE sequencial_transportadora = 40;
UPDATE korva_ven.parametros SET versao_xml_nfe = '4.00' WHERE codigo_empresa = 1;

-- Cattle order of a farmer's property.
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, nome, nome_fantasia) VALUES
    (7901, 1, 7901, 'F', 'José Aparecido Moura', 'Fazenda Santa Rita')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO korva_pec.pecuarista (id_pecuarista, nome) VALUES (7901, 'José Aparecido Moura')
ON CONFLICT (id_pecuarista) DO NOTHING;
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, id_pecuarista, id_entidade) VALUES
    (7901, 'Fazenda Santa Rita', 7901, 7901)
ON CONFLICT (id_propriedade_rural) DO NOTHING;
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_entidade, tipo_frete, id_propriedade_rural,
        valor_total, data_emissao) VALUES
    (7901, 7901, 'C', 7901, 182400.00, korva.agora()::date - 10),
    (7902, 7901, 'C', 7901, 95300.00, korva.agora()::date - 4)
ON CONFLICT (id_ordem_compra_gado) DO NOTHING;

-- Trips with refuelling orders at the fuel supplier 104.
INSERT INTO korva_fis.cte_viagem (id_cte_viagem, data_emissao) VALUES
    (7901, korva.agora()::date - 8), (7902, korva.agora()::date - 3)
ON CONFLICT (id_cte_viagem) DO NOTHING;
INSERT INTO korva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, codigo_ordem_abastecimento, id_cte_viagem,
        codigo_fornecedor, data_cancelamento, sequencial_nota_entrada) VALUES
    (7901, 7901, 7901, 104, NULL, 790002), (7902, 7902, 7902, 104, NULL, NULL),
    (7903, 7903, 7902, 104, korva.agora()::date - 2, NULL)
ON CONFLICT (id_cte_viagem_abastecimento) DO NOTHING;

-- Export invoices of a sales order.
INSERT INTO korva_ven.ordem_venda (id_ordem_venda, descricao, codigo_empresa) VALUES
    (7901, 'Exportação de cortes congelados - Xangai', 1)
ON CONFLICT (id_ordem_venda) DO NOTHING;
INSERT INTO korva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES
    (7901, 'EXP-2026-0117', 7901), (7902, 'EXP-2026-0118', 7901)
ON CONFLICT (id_invoice) DO NOTHING;

-- An expense contract of supplier 103 with monthly instalments.
INSERT INTO korva_fin.contrato (id_contrato, descricao, codigo_fornecedor, codigo_empresa) VALUES
    (7901, 'Locação de paleteiras elétricas', 103, 1)
ON CONFLICT (id_contrato) DO NOTHING;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, valor, valor_titulo, codigo_empresa,
        codigo_fornecedor, data_vencimento, id_contrato, origem) VALUES
    (7901, 'LOC-01/03', 2500.00, 2500.00, 1, 103, korva.agora()::date + 5, 7901, 'T'),
    (7902, 'LOC-02/03', 2500.00, 2500.00, 1, 103, korva.agora()::date + 35, 7901, 'T'),
    (7903, 'LOC-03/03', 2500.00, 2500.00, 1, 103, korva.agora()::date + 65, 7901, 'T')
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

-- A representative of supplier 102's entity with a closed commission.
INSERT INTO korva_fin.representante (codigo_representante, razao_social, id_entidade, nome_fantasia) VALUES
    (7901, 'Rio Verde Representações', 1002, 'Rio Verde Rep.')
ON CONFLICT (codigo_representante) DO NOTHING;
UPDATE korva.config_korva SET inicio_fechamento_comissao = DATE '2026-01-01',
                              ini_fechamento_comissao_compra = DATE '2026-01-01'
 WHERE inicio_fechamento_comissao IS NULL;
INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, valor, data_criacao,
        id_historico_calculo_comissao) VALUES
    (7901, 7901, 4870.35, korva.agora() - INTERVAL '3 days', 7901),
    (7902, 7901, 3120.00, korva.agora() - INTERVAL '1 day', 7902)
ON CONFLICT (id_conta_corrente_agente) DO NOTHING;

-- The CT-e the freight invoice came from, and its freight letter.
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, especie, data_emissao, valor_prestacao_servico_total,
        codigo_empresa) VALUES
    (7901, 4521, 1, 'CTE', korva.agora()::date - 6, 3800.00, 1)
ON CONFLICT (id_cte) DO NOTHING;
INSERT INTO korva_fis.cte_carta_frete (sequencial_carta_frete, id_cte, valor_subcontratacao) VALUES
    (7901, 7901, 3100.00)
ON CONFLICT (sequencial_carta_frete) DO NOTHING;

INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, valor_servico, valor_total, senha, origem, conferida, situacao,
     sequencial_categoria_entrada, codigo_indice, id_modelo_documento_efd, tipo_frete, id_contrato,
     sequencial_titulo_pagar, vencimento_parcela, id_conta_corrente_agente, sequencial_transportadora,
     id_modalidade_transporte, placa_veiculo, uf_placa, origem_frete, destino_frete, sequencial_carta_frete,
     observacoes) VALUES
    (790001, 1, 101, 790001, '1', 'NFE', korva.agora()::date - 6, korva.agora()::date - 5, 182400.00, 0,
     182400.00, 790001, 'M', 'N', 'A', 7901, 1, 1, 'F', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     NULL, 'Lote de 120 cabeças'),
    (790002, 1, 104, 790002, '1', 'NFE', korva.agora()::date - 2, korva.agora()::date - 1, 4218.70, 0,
     4218.70, 790002, 'M', 'N', 'A', 7902, 1, 1, 'F', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     NULL, 'Diesel S10 das viagens da semana'),
    (790003, 1, 103, 790003, '1', 'NFE', korva.agora()::date - 4, korva.agora()::date - 3, 0, 6400.00,
     6400.00, 790003, 'M', 'N', 'A', 7903, 1, 1, 'F', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     NULL, 'Despacho aduaneiro e armazenagem'),
    (790004, 1, 103, 790004, '1', 'NFE', korva.agora()::date - 1, korva.agora()::date, 0, 2500.00,
     2500.00, 790004, 'M', 'N', 'A', 7904, 1, 1, 'F', 7901, 7901, korva.agora()::date + 5, NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, 'Locação de março'),
    (790005, 1, 102, 790005, '1', 'NFSE', korva.agora()::date - 1, korva.agora()::date, 0, 4870.35,
     4870.35, 790005, 'M', 'N', 'A', 7905, 1, 1, 'F', NULL, NULL, NULL, 7901, NULL, NULL, NULL, NULL, NULL, NULL,
     NULL, 'Comissão do mês'),
    (790006, 1, 104, 4521, '1', 'CTE', korva.agora()::date - 6, korva.agora()::date - 5, 0, 3800.00,
     3800.00, 790006, 'M', 'N', 'A', 7906, 1, 3, 'F', NULL, NULL, NULL, NULL, 40, 7901, 'QBC1D23', 'MS', 5107602,
     5103403, 7901, 'Frete do lote de gado')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

-- New links never take the demo keys.
SELECT setval('korva_mat.sq_nota_entrada_ord_comp_gado', greatest(8000, nextval('korva_mat.sq_nota_entrada_ord_comp_gado')));
SELECT setval('korva_mat.sq_nota_entrada_invoice', greatest(8000, nextval('korva_mat.sq_nota_entrada_invoice')));
SELECT setval('korva_mat.sq_frete_nota_entrada', greatest(8000, nextval('korva_mat.sq_frete_nota_entrada')));

INSERT INTO korva_mat.nota_entrada_ordem_compra_gado (id_nota_entrada_ord_comp_gado, sequencial_nota_entrada,
        id_ordem_compra_gado) VALUES (7901, 790001, 7901)
ON CONFLICT (id_nota_entrada_ord_comp_gado) DO NOTHING;
INSERT INTO korva_mat.nota_entrada_invoice (id_nota_entrada_invoice, sequencial_nota_entrada, id_invoice, valor) VALUES
    (7901, 790003, 7901, 4100.00), (7902, 790003, 7902, 2300.00)
ON CONFLICT (id_nota_entrada_invoice) DO NOTHING;
INSERT INTO korva_mat.frete_nota_entrada (sequencial_frete_nota_entrada, sequencial_nota_frete, sequencial_nota_entrada)
    VALUES (7901, 790006, 790001)
ON CONFLICT (sequencial_frete_nota_entrada) DO NOTHING;
