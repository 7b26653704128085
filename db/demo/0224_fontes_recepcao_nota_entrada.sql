-- Demo rows of the reception comparison's sources: a sales return whose
-- bulletin was re-invoiced to another order without the goods coming back
-- (the re-invoicing order's shipped boxes cover what the return bills; the
-- returned sale's shipped boxes show as its outgoing note), and a supplier
-- invoice of a composed product (half carcasses of a forequarter and a
-- hindquarter) whose reception read boxes by label, one forequarter loose,
-- and weighed less than billed beyond the tolerance.

INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, tolerancia_recepcao) VALUES
    (7410, 'Meia carcaça bovina', 'KG', 1), (7411, 'Dianteiro bovino', 'KG', 1), (7412, 'Traseiro bovino', 'KG', 1)
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, descricao_faturamento, romaneio_composicao,
                               apuracao_quantidade_expedida) VALUES
    (7410, 7410, 'Meia carcaça bovina', 0, 0), (7411, 7411, 'Dianteiro bovino', 0, 0),
    (7412, 7412, 'Traseiro bovino', 0, 0), (7413, 9001, 'Carcaça bovina em caixas', 0, 1)
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO korva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_compoe, quantidade) VALUES
    (7410, 7410, 7411, 1), (7411, 7410, 7412, 1)
ON CONFLICT (id_composicao) DO NOTHING;

-- 741001: customer 201 returns 300 kg of sale 7410; the goods went on to
-- order 7411 instead (three boxes of 100 kg, two pieces each).
INSERT INTO korva_ven.pedido (sequencial_pedido) VALUES (7410), (7411) ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido) VALUES (7410, 7410), (7411, 7411)
ON CONFLICT (sequencial_item_pedido) DO NOTHING;
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_caixa,
                                        data_producao, quantidade, peso) VALUES
    (7410, 7410, 7413, 741010, korva.agora()::date - 9, 2, 100), (7411, 7410, 7413, 741011, korva.agora()::date - 9, 2, 100),
    (7412, 7410, 7413, 741012, korva.agora()::date - 9, 2, 100), (7413, 7410, 7413, 741013, korva.agora()::date - 9, 2, 100),
    (7414, 7411, 7413, 741010, korva.agora()::date - 9, 2, 100), (7415, 7411, 7413, 741011, korva.agora()::date - 9, 2, 100),
    (7416, 7411, 7413, 741012, korva.agora()::date - 9, 2, 100)
ON CONFLICT (id_item_pedido_lote) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, codigo_cliente,
                                  sequencial_pedido, situacao) VALUES
    (7410, 7410, 1, '1', 201, 7410, 'I')
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_cliente, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_ipi, substituicao_icms,
     valor_servico, valor_total, senha, origem, conferida, situacao, sequencial_categoria_entrada, codigo_indice,
     id_modelo_documento_efd, importada, tipo_frete, tipo_documentos_relacionados, rateio_manual, voucher,
     voucher_utilizado, observacoes, regra_financeira_devolucao)
VALUES (741001, 1, 201, 741001, '1', 'NFE', korva.agora()::date - 2, korva.agora()::date - 1, 5550.00, 0, 0, 0, 0,
        0, 0, 5550.00, 741001, 'M', 'N', 'A', 7400, 1, 1, 0, 'C', 'NE', 0, 0, 0,
        'Devolução do pedido 7410, refaturada no pedido 7411', 'C')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO korva_ven.boletim_ocorrencia_dev
    (id_boletim_ocorrencia_dev, data, codigo_empresa, codigo_cliente, sequencial_pedido, operacao,
     gera_recepcao_fisica, sequencial_nota_entrada, nota_entrada, codigo_motivo_devolucao_venda) VALUES
    (7410, korva.agora()::date - 3, 1, 201, 7410, 'P', 0, 741001, 1, 7401)
ON CONFLICT (id_boletim_ocorrencia_dev) DO NOTHING;
INSERT INTO korva_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev,
                                                 sequencial_pedido) VALUES (7410, 7410, 7411)
ON CONFLICT (id_boletim_pedido_refaturado) DO NOTHING;

-- 741002: 300 kg of half carcasses from supplier 102; reception 7410 read two
-- boxes (two pieces each) and a loose forequarter.
INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_ipi, substituicao_icms,
     valor_servico, valor_total, senha, origem, conferida, situacao, sequencial_categoria_entrada, codigo_indice,
     id_modelo_documento_efd, importada, tipo_frete, tipo_documentos_relacionados, rateio_manual, voucher,
     voucher_utilizado, observacoes)
VALUES (741002, 1, 102, 741002, '1', 'NFE', korva.agora()::date - 3, korva.agora()::date - 2, 6000.00, 0, 0, 0, 0,
        0, 0, 6000.00, 741002, 'M', 'N', 'D', 1, 1, 1, 0, 'C', 'NE', 0, 0, 0, 'Meias carcaças recebidas por caixa')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
                                    unidade_entrada, valor_unitario_item)
SELECT nextval('korva_mat.sq_item_entrada'), i.nota, i.material, i.quantidade, 'KG', i.unitario
  FROM (VALUES (741001, 9001, 300, 18.50), (741002, 7410, 300, 20.00)) AS i (nota, material, quantidade, unitario)
 WHERE NOT EXISTS (SELECT 1 FROM korva_mat.item_entrada x WHERE x.sequencial_nota_entrada = i.nota);

INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_documento, numero_nota_entrada, serie,
                                        id_entidade, data_recepcao) VALUES
    (7410, 1, 'N', 741002, '1', 1002, korva.agora()::date - 2)
ON CONFLICT (id_recepcao_produto) DO NOTHING;
INSERT INTO korva_ven.item_recepcao_produto_venda (id_item_recepcao_produto_venda, id_recepcao_produto,
                                                   sequencial_produto, numero_caixa, quantidade, peso) VALUES
    (7410, 7410, 7410, 741020, 1, 120), (7411, 7410, 7410, 741021, 1, 118), (7412, 7410, 7411, 741022, 1, 55)
ON CONFLICT (id_item_recepcao_produto_venda) DO NOTHING;

DO $$
BEGIN
    PERFORM pkg_nota_entrada.validar_nota(741001);
    PERFORM pkg_nota_entrada.validar_nota(741002);
END
$$;
