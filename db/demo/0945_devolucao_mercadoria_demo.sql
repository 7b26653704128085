-- Returns of goods: orders of customer 91001 invoiced with open titles (94501
-- on its own; 94502 grouped through distribution 1 into main order 94503),
-- their items, the reasons (one a weight break), the sectors and the
-- instructions a return proposes for company 1.
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao) VALUES
    (94501, 'Venda Mercado Interno', 'V'), (94502, 'Bonificação', 'B')
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                              sequencial_categoria_pedido, data_emissao, situacao) VALUES
    (94501, '94501', 1, 91001, 94501, 94501, '2026-03-02 09:00', 'F'),
    (94502, '94502', 1, 91001, 94501, 94501, '2026-03-03 09:00', 'F'),
    (94503, '94503', 1, 91001, 94501, 94501, '2026-03-03 09:00', 'F'),
    (94504, '94504', 1, 91001, 94501, 94502, '2026-03-04 09:00', 'F')
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, valor_unitario_tabela, desconto, tipo_unidade_medida) VALUES
    (945011, 94501, 94501, 120.5000, 28.9000, 29.5000, 0, 'P'),
    (945012, 94501, 94502, 40.0000, 12.5000, 12.5000, 15.00, 'U'),
    (945021, 94502, 94501, 80.0000, 28.9000, 29.5000, 0, 'P'),
    (945041, 94504, 94502, 10.0000, 12.5000, 12.5000, 0, 'U')
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, data_saida, codigo_cliente,
                                  valor_total, sequencial_pedido) VALUES
    (94501, 94501, 1, '1', '2026-03-02 15:00', 91001, 3982.45, 94501),
    (94503, 94503, 1, '1', '2026-03-03 15:00', 91001, 2312.00, 94503),
    (94504, 94504, 1, '1', '2026-03-04 15:00', 91001, 125.00, 94504)
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) VALUES (94501, 94503)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.item_distribuicao_pedido (id_item_distribuicao_pedido, id_distribuicao_pedido, sequencial_pedido)
VALUES (94501, 94501, 94502), (94502, 94501, 94503)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo,
                                      data_emissao, data_vencimento, valor, origem) VALUES
    (94501, 1, 91001, '94501/1', '2026-03-02', '2026-04-01', 1991.23, 'F'),
    (94502, 1, 91001, '94501/2', '2026-03-02', '2026-05-01', 1991.22, 'F'),
    (94503, 1, 91001, '94503/1', '2026-03-03', '2026-04-02', 2312.00, 'F'),
    (94504, 1, 91001, '94504/1', '2026-03-04', '2026-04-03', 125.00, 'F')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida, sequencial_pedido) VALUES
    (94501, 94501, 94501, 94501), (94502, 94502, 94501, 94501), (94503, 94503, 94503, 94503),
    (94504, 94504, 94504, 94504)
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.setor_ocorrencia_devolucao (id_setor_ocorrencia_devolucao, descricao) VALUES
    (94501, 'Logística'), (94502, 'Comercial'), (94503, 'Produção')
ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, confirmar_motivo,
                                              id_setor_ocorrencia_devolucao, ativo) VALUES
    (94501, 'Produto fora da temperatura', 0, 1, 94501, 1),
    (94502, 'Quebra de peso no transporte', 1, 1, 94501, 1),
    (94503, 'Pedido em duplicidade', 0, 0, 94502, 1),
    (94504, 'Embalagem violada (descontinuado)', 0, 1, 94503, 0)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
                                          tipo_modificacao, complemento, visivel_titulo_receber, atualiza_titulo,
                                          necessita_aprovacao) VALUES
    (94501, 'Abatimento por devolução parcial', 'A', 'N', 'S', 1, 1, 0, 0),
    (94502, 'Baixa por devolução integral', NULL, NULL, NULL, 0, 1, 0, 0),
    (94503, 'Abatimento por bonificação', 'A', 'N', 'S', 1, 1, 0, 0),
    (94504, 'Abatimento por classificação sem envio', 'A', 'N', 'S', 1, 1, 0, 0),
    (94505, 'Abatimento em outra venda sem envio', 'A', 'N', 'S', 1, 1, 0, 0)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE korva_fin.parametros
   SET codigo_instrucao_parcial = 94501, codigo_instrucao_integral = 94502, codigo_bonificacao = 94503,
       classificacao_sem_envio = 94504, devolucao_outra_venda_s_envio = 94505
 WHERE codigo_empresa = 1;

-- A return already recorded: two boxes of the bonus order came back.
INSERT INTO korva_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, sequencial_nota_saida,
                                        codigo_motivo_devolucao, tipo_devolucao, usuario, data_devolucao)
VALUES (94501, 94504, 94504, 94501, 'B', 'SUPERVISOR', '2026-03-05 10:00')
ON CONFLICT DO NOTHING;
UPDATE korva_ven.item_pedido
   SET quantidade_devolvida = 2.0000, codigo_motivo_devolucao = 94501, tipo_devolucao = 'B'
 WHERE sequencial_item_pedido = 945041 AND quantidade_devolvida IS NULL;
-- A statement, not a query: loaders of the demo files expect none to return rows.
DO $$ BEGIN PERFORM setval('korva_ven.sq_devolucao_pedido', greatest(94501, (SELECT last_value FROM korva_ven.sq_devolucao_pedido))); END $$;
