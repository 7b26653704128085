-- Demo rows of the money side of an incoming invoice: invoice 780001 with a
-- full cost distribution (one row generated from the item split), a title of
-- its own, a paid advance it takes a part of, a receivable offset against it
-- and a note about the asset its item was charged to; a carrier with a
-- 30 % / 70 % instalment plan and an apportionment table.
UPDATE korva.config_korva SET data_sistema_custo_ne = korva.agora()::date WHERE data_sistema_custo_ne IS NULL;
UPDATE korva.config_korva SET utiliza_fechamento_fin_frete = 1;
UPDATE korva_fin.parametros SET utiliza_compensacao_financeira = 1 WHERE codigo_empresa = 1;
UPDATE korva_mat.parametro_materiais SET complemento_titulo = 'A', sequencial_especie_default = 1 WHERE codigo_empresa = 1;

INSERT INTO korva_mat.categoria_nota_entrada
    (sequencial_categoria_entrada, descricao, ativa, devolucao, imprime_nota_devolucao, nota_complemento, frete,
     utiliza_permissao_usuario, atualiza_estoque_entrada, sequencial_especie_titulo, informar_equipamento_item,
     objeto_custo_item_nota_entrada) VALUES
    (7800, 'Manutenção de equipamentos', 1, 0, 0, 0, 0, 0, 'N', 1, 1, 0),
    (7801, 'Frete com parcelas da transportadora', 1, 0, 0, 0, 1, 0, 'N', 1, 0, 0)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;

INSERT INTO korva_ven.transp_parametros_regras (id_transp_parametros_regras, descricao, criterio_aprovacao_parcelas)
    VALUES (7800, 'Frete em duas parcelas: 30 % e 70 %', 'S')
ON CONFLICT DO NOTHING;
UPDATE korva_ven.transportadora SET id_transp_parametros_regras = 7800
 WHERE id_entidade = 1004 AND id_transp_parametros_regras IS NULL;
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, id_transp_parametros_regras)
    SELECT 7800, 'Transportadora Pantanal Ltda', 1004, 7800
     WHERE NOT EXISTS (SELECT 1 FROM korva_ven.transportadora WHERE id_entidade = 1004);
INSERT INTO korva_ven.transp_parametros_parcelas VALUES (7800, 1, 30, 15), (7800, 2, 70, 45)
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_ipi, substituicao_icms, valor_servico,
     valor_total, origem, situacao, sequencial_categoria_entrada, codigo_indice, id_modelo_documento_efd,
     observacoes) VALUES
    (780001, 1, 101, 78001, '1', 'NFE', korva.agora()::date - 1, korva.agora()::date, 10000, 0, 0, 0, 0, 0, 0,
     10000, 'M', 'A', 7800, 1, 1, 'Revisão da caldeira'),
    (780002, 1, 104, 78002, '1', 'CTE', korva.agora()::date - 1, korva.agora()::date, 1000.01, 0, 0, 0, 0, 0, 0,
     1000.01, 'M', 'A', 7801, 1, 3, 'Frete com plano de parcelas')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, valor_total)
VALUES (780001, 780001, 7800, 1, 10000)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa) VALUES
    (7800, 7800, 'Caldeira da graxaria', 1), (7801, 7801, 'Serra de carcaça', 1)
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
                                                 codigo_almoxarifado, codigo_objeto_custo, id_bem, valor)
VALUES (7800, 780001, 7800, 1, 10, 7800, 10000)
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.historico_nota_equipamento VALUES
    (7800, 7800, 780001, 'Troca das válvulas de segurança e revisão geral da caldeira da graxaria')
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
                                          codigo_objeto_custo, valor, origem)
    SELECT 7800 + n, 780001, e.codigo_empenho, o, v, origem
      FROM (VALUES (0, 6000.00, 10, 'M'), (1, 4000.00, 20, 'A')) AS d (n, v, o, origem)
      CROSS JOIN LATERAL (SELECT min(codigo_empenho) codigo_empenho FROM korva_ger.empenho) e
ON CONFLICT DO NOTHING;
SELECT setval('korva_mat.sq_nota_entrada_compensacao', greatest(7900, nextval('korva_mat.sq_nota_entrada_compensacao')));
SELECT setval('korva_mat.sq_nota_entrada_custo', greatest(7900, nextval('korva_mat.sq_nota_entrada_custo')));
SELECT setval('korva_mat.sq_historico_nota_equipamento', greatest(7900, nextval('korva_mat.sq_historico_nota_equipamento')));

INSERT INTO korva_ger.tabela_rateio VALUES (7800, 'Manutenção: abate e desossa') ON CONFLICT DO NOTHING;
INSERT INTO korva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo,
                                          percentual)
    SELECT 7800 + o, 7800, e.codigo_empenho::numeric, o, p
      FROM (VALUES (10, 60), (20, 40)) AS d (o, p)
      CROSS JOIN LATERAL (SELECT min(codigo_empenho) codigo_empenho FROM korva_ger.empenho) e
     WHERE NOT EXISTS (SELECT 1 FROM korva_ger.tabela_rateio_item WHERE id_tabela_rateio = 7800);

-- The invoice's own title, and a paid advance of the supplier of which the
-- invoice takes 4,000.00 (the link records that part).
INSERT INTO korva_fin.titulo_pagar
    (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
     sequencial_especie_titulo, codigo_indice, valor, valor_titulo, multa, mora_diaria, data_emissao,
     data_vencimento_original, data_vencimento, data_baixa, valor_pago, origem, situacao_aprovacao, numero_titulo_banco,
     sequencial_nota_entrada) VALUES
    (7800, '78001A', 1, 1, 101, 1, 1, 6000.00, 6000.00, 0, 0, korva.agora()::date, korva.agora()::date + 30,
     korva.agora()::date + 30, NULL, 0, 'M', 'N', '.', 780001),
    (7801, 'AD-7801', 1, 1, 101, 1, 1, 5000.00, 5000.00, 0, 0, korva.agora()::date - 20, korva.agora()::date - 10,
     korva.agora()::date - 10, korva.agora()::date - 10, 5000.00, 'A', 'A', '.', NULL),
    (7802, 'AD-7802', 1, 1, 105, 1, 1, 1500.00, 1500.00, 0, 0, korva.agora()::date - 15, korva.agora()::date - 5,
     korva.agora()::date - 5, korva.agora()::date - 5, 1500.00, 'A', 'A', '.', NULL)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = 780001
 WHERE sequencial_titulo_pagar = 7801 AND sequencial_nota_entrada IS NULL
   AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota WHERE sequencial_titulo_pagar = 7801);
UPDATE korva_mat.vencimentos_nota SET valor_pago = 4000.00
 WHERE sequencial_nota_entrada = 780001 AND sequencial_titulo_pagar = 7801;
INSERT INTO korva_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, sequencial_titulo_pagar, valor_adiantamento)
VALUES (7801, 7801, 5000.00), (7802, 7802, 1500.00)
ON CONFLICT DO NOTHING;

-- A receivable of the supplier (who also buys from the company) offset against the invoice's title.
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo,
                                      data_emissao, data_vencimento, valor, mora_diaria, codigo_empenho, codigo_indice)
    SELECT 7800, 1, 101, 'RC-7800', korva.agora()::date - 7, korva.agora()::date + 20, 850.00, 0.30,
           min(codigo_empenho), 1
      FROM korva_ger.empenho
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.nota_entrada_compensacao (id_nota_entrada_compensacao, sequencial_nota_entrada,
                                                sequencial_titulo_receber, sequencial_titulo_pagar)
VALUES (7800, 780001, 7800, 7800)
ON CONFLICT DO NOTHING;
