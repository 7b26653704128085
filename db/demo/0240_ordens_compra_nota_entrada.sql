-- Demo rows of the purchase orders of an incoming invoice: open orders of the
-- head office 101 and of its branch 107 (same company group), one of them
-- services only, with a quoted payment condition and an order's own terms.

INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz, uf, situacao, id_entidade) VALUES
    (107, 'Fazenda Boa Vista Agropecuária - Filial Sorriso', '22333444000271', '22333444000190', 'MT', 'A', 1001)
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, tipo_material, codigo_almoxarifado) VALUES
    (24001, 'Sal mineral para bovinos', 'KG', 'P', 1),
    (24002, 'Arame liso ovalado', 'RL', 'P', 1),
    (24003, 'Manutenção de balança rodoviária', 'UN', 'S', 1)
ON CONFLICT (codigo_material) DO NOTHING;

INSERT INTO korva_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao) VALUES
    (1, '28/56 dias')
ON CONFLICT (id_condicao_pagamento_compra) DO NOTHING;
INSERT INTO korva_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) VALUES
    (1, 2026, 12)
ON CONFLICT (id_cotacao_compra) DO NOTHING;
INSERT INTO korva_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, id_condicao_pagamento_compra) VALUES
    (1, 101, 1)
ON CONFLICT (id_cotacao_compra, codigo_fornecedor) DO NOTHING;

INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, codigo_empresa, data_emissao, ano_ordem_compra,
        numero_ordem_compra, numero_ordem, codigo_fornecedor, enviada, aprovado, valor_total, ano_processo,
        numero_processo, codigo_empenho, previsao_entrega, valor_descontos, ipi, valor_acrescimos, forma_pagamento) VALUES
    (24001, 1, DATE '2026-02-02', 2026, 101, 'OC-2026-101', 101, 1, 'S', 1750.00, 2026, 12, '3.1.01.002',
     DATE '2026-02-20', 50.00, 0, 25.00, NULL),
    (24002, 1, DATE '2026-02-05', 2026, 102, 'OC-2026-102', 107, 1, 'S', 900.00, NULL, NULL, '3.1.02.010',
     DATE '2026-03-01', 0, 0, 0, 'Boleto 30 dias')
ON CONFLICT (sequencial_ordem_compra) DO NOTHING;

INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,
        tipo_aplicacao, aprovado, quantidade, quantidade_recebida, valor_unitario, valor_total) VALUES
    (2400101, 2026, 101, 24001, 'E', 1, 500, 100, 2.50, 1250.00),
    (2400102, 2026, 101, 24002, 'A', 1, 20, 0, 25.00, 500.00),
    (2400201, 2026, 102, 24003, 'A', 1, 1, 0, 900.00, 900.00)
ON CONFLICT (id_item_compra) DO NOTHING;
