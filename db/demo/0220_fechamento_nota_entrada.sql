-- Demo rows of closing and conference: an invoice over its purchase order
-- (an obligatory divergence), one above the order's price (a warning only),
-- one whose physical reception weighed less than billed beyond the
-- material's tolerance, and a closed invoice in a month whose ICMS/IPI
-- assessment is closed (it cannot be reopened). The divergences are computed
-- by the database's own validation.

INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, tolerancia_recepcao) VALUES
    (9001, 'Boi gordo', 'KG', 2),
    (9002, 'Sal mineral', 'SC', 0)
ON CONFLICT (codigo_material) DO NOTHING;

INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_ipi, substituicao_icms,
     valor_servico, valor_total, senha, origem, conferida, situacao, sequencial_categoria_entrada, codigo_indice,
     id_modelo_documento_efd, importada, tipo_frete, tipo_documentos_relacionados, rateio_manual, voucher,
     voucher_utilizado, observacoes)
SELECT n.chave, 1, n.fornecedor, n.numero, '1', 'NFE', korva.agora()::date - n.dias - 1, korva.agora()::date - n.dias,
       n.valor, 0, 0, 0, 0, 0, 0, n.valor, n.chave, 'M', 'N', n.situacao, n.categoria, 1, 1, 0, 'C', 'NE', 0, 0, 0,
       n.observacao
  FROM (VALUES
        (901, 101, 30901, 2, 'D', 1, 12000.00, 'Quantidade acima da ordem de compra'),
        (902, 103, 30902, 3, 'V', 2, 1100.00, 'Preço acima da ordem de compra'),
        (903, 102, 30903, 4, 'D', 1, 10000.00, 'Recepção física abaixo do faturado'),
        (904, 101, 30904, 40, 'F', 1, 5000.00, 'Mês com apuração de ICMS/IPI fechada')
       ) AS n (chave, fornecedor, numero, dias, situacao, categoria, valor, observacao)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
                                    unidade_entrada, valor_unitario_item)
SELECT nextval('korva_mat.sq_item_entrada'), i.nota, i.material, i.quantidade, i.unidade, i.unitario
  FROM (VALUES (901, 9001, 1200, 'KG', 10.00), (902, 9002, 100, 'SC', 11.00), (903, 9001, 1000, 'KG', 10.00),
               (904, 9001, 500, 'KG', 10.00)) AS i (nota, material, quantidade, unidade, unitario)
 WHERE NOT EXISTS (SELECT 1 FROM korva_mat.item_entrada x WHERE x.sequencial_nota_entrada = i.nota);

-- Orders: 1,000 kg at 10.00 for 901; 100 bags at 10.00 for 902.
INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, codigo_empresa, data_emissao) VALUES
    (9501, 1, korva.agora()::date - 10), (9502, 1, korva.agora()::date - 10)
ON CONFLICT (sequencial_ordem_compra) DO NOTHING;
INSERT INTO korva_mat.item_ordem_compra (sequencial_item_ordem_compra, sequencial_ordem_compra, codigo_material,
                                         quantidade, quantidade_entregue, valor_unitario) VALUES
    (9501, 9501, 9001, 1000, 0, 10.00), (9502, 9502, 9002, 100, 0, 10.00)
ON CONFLICT (sequencial_item_ordem_compra) DO NOTHING;
INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra, sequencial_nota_entrada)
SELECT o.ordem, o.nota FROM (VALUES (9501, 901), (9502, 902)) AS o (ordem, nota)
 WHERE NOT EXISTS (SELECT 1 FROM korva_mat.ordem_compra_entregue x WHERE x.sequencial_nota_entrada = o.nota);

-- 903 billed 1,000 kg; the reception weighed 950 kg (5% against a 2% tolerance).
INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie, id_entidade,
                                        data_recepcao) VALUES
    (9903, 1, 30903, '1', 1002, korva.agora()::date - 4)
ON CONFLICT (id_recepcao_produto) DO NOTHING;
INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, codigo_material,
                                             quantidade, peso) VALUES
    (9903, 9903, 9001, 1000, 950)
ON CONFLICT (id_item_recepcao_produto) DO NOTHING;

SELECT pkg_nota_entrada.validar_nota(n) FROM (VALUES (901), (902), (903)) AS v (n);

INSERT INTO korva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final, data_fechamento)
SELECT 9904, 1, date_trunc('month', korva.agora() - interval '40 days')::date,
       (date_trunc('month', korva.agora() - interval '40 days') + interval '1 month - 1 day')::date,
       korva.agora()::date
ON CONFLICT (id_apuracao_icms) DO NOTHING;
