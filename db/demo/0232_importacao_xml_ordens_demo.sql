-- NF-e import: open purchase orders of the sample issuer "Alimentos Ltda."
-- (2302) and of a branch of it, one direct and one from purchase requests of
-- direct application with their account and cost object, a dollar order;
-- an entry category that requires an order and one that records the return
-- of storage remittances.

INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (7560, 'Dólar')
ON CONFLICT (codigo_indice) DO NOTHING;
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (7560, DATE '2024-01-01', 4.95)
ON CONFLICT (codigo_indice, data) DO NOTHING;

INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz, uf, situacao) VALUES
    (7561, 'Alimentos Ltda. - Filial', '34128745000233', '34128745000152', 'SP', 'A')
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, aplicacao_direta) VALUES
    (7560, 'ROLAMENTO 6205', 'UN', 'D', 0),
    (7561, 'ÓLEO LUBRIFICANTE', 'UN', 'D', 0)
ON CONFLICT (codigo_material) DO NOTHING;

INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo) VALUES
    ('7560', 'MANUTENÇÃO INDUSTRIAL', 1), ('7561', 'LUBRIFICAÇÃO', 1)
ON CONFLICT (codigo_empenho) DO NOTHING;
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (7560, 'ABATE', 1)
ON CONFLICT (codigo_objeto_custo) DO NOTHING;

INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, codigo_empresa, data_emissao, ano_ordem_compra, numero_ordem_compra,
    numero_ordem, codigo_fornecedor, enviada, aprovado, valor_total, codigo_indice, previsao_entrega, forma_pagamento, direta) VALUES
    (7560, 1, DATE '2024-02-01', 2024, 7560, '2024/7560', 2302, 1, 'S', 500.00, 1, DATE '2024-02-20', '28 DDL', 0),
    (7561, 1, DATE '2024-02-05', 2024, 7561, '2024/7561', 2302, 1, 'S', 200.00, 1, DATE '2024-02-25', 'À VISTA', 1),
    (7562, 1, DATE '2024-02-10', 2024, 7562, '2024/7562', 7561, 1, 'S', 100.00, 7560, DATE '2024-03-01', '30 DDL', 0)
ON CONFLICT (sequencial_ordem_compra) DO NOTHING;

INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, tipo_aplicacao,
    aprovado, quantidade, quantidade_recebida, valor_unitario, valor_total) VALUES
    (7560, 2024, 7560, 7560, 'A', 1, 4, 0, 75.00, 300.00),
    (7561, 2024, 7560, 7561, 'E', 1, 10, 0, 20.00, 200.00),
    (7562, 2024, 7561, 7561, 'A', 1, 10, 2, 20.00, 200.00),
    (7563, 2024, 7562, 7560, 'A', 1, 1, 0, 100.00, 100.00)
ON CONFLICT (id_item_compra) DO NOTHING;

INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, tipo, codigo_almoxarifado, codigo_empenho,
    codigo_objeto_custo) VALUES
    (7560, 7560, 2, 2301, '7560', 7560),
    (7561, 7561, 1, 2301, '7561', NULL)
ON CONFLICT (id_solicitacao_compra) DO NOTHING;

INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, obrigatorio_ordem_compra,
    realizar_apontamento_ret_rem) VALUES
    (7560, 'Compra de manutenção com ordem obrigatória', 1, 1, 0),
    (7561, 'Retorno de armazenagem', 1, 0, 1)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;
