-- The order a return of goods types, for the supervisor of company 1: sales
-- parameters by team (the second company by region, its category by both),
-- the user's team and regions, an agent and two customers (one blocked by
-- its latest history row), a price table priced from a base table with
-- released and promotional prices, a composed product, conditions, species
-- and sections, and a returned order's commission account.
UPDATE korva_ven.parametros SET filtro_digitacao_pedido = 'E', filtro_categoria_pedido = 0, sq_pedido = NULL,
                                tabela_preco_descentralizada = 0, habilita_criterio_faturamento = 1
 WHERE codigo_empresa = 1;
INSERT INTO korva_ven.parametros (codigo_empresa, filtro_digitacao_pedido, filtro_categoria_pedido)
SELECT 2, 'R', 2 WHERE EXISTS (SELECT 1 FROM korva_fis.empresa WHERE codigo_empresa = 2)
ON CONFLICT (codigo_empresa) DO UPDATE SET filtro_digitacao_pedido = 'R', filtro_categoria_pedido = 2;
UPDATE korva.config_korva SET controla_numeracao_pedido = 1, limite_itens_pedido = 50, utiliza_tabela_preco = 1,
                              valor_unitario_tabela_preco = 'T';
UPDATE korva_rh.funcionario SET visualizar_pedidos = 0, alterar_pedidos = 1 WHERE username = 'SUPERVISOR';

INSERT INTO korva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES
    (96501, 1, 'Equipe Varejo Sul');
INSERT INTO korva_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (96501, 'SUPERVISOR');
INSERT INTO korva_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (96501, 'Região Sul'), (96502, 'Região Norte')
    ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (96501, 'SUPERVISOR');
INSERT INTO korva_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (96501, 'Normal');

INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, nome, nome_fantasia) VALUES
    (96501, 1, 96501, 'AGENTE VAREJO SUL', 'Agente Sul'),
    (96502, 1, 96502, 'CASA DE CARNES PAMPA LTDA', 'Pampa Carnes'),
    (96503, 1, 96503, 'AÇOUGUE BLOQUEADO LTDA', 'Açougue Bloqueado');
INSERT INTO korva_fin.representante (codigo_representante, razao_social, id_entidade, nome_fantasia, venda_padrao,
                                     desconto_promocional, desconto_concedido, desconto_especial, id_tipo_comissao)
     VALUES (96501, 'Agente Varejo Sul', 96501, 'Agente Sul', 'VD', 1, 1, 0, 96501);
INSERT INTO korva_fin.tipo_comissao (id_tipo_comissao, descricao, composicao) VALUES (96501, 'Por tabela', 'O');
INSERT INTO korva_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) VALUES (96501, 96501);
INSERT INTO korva_fin.regiao_representante (sequencial_regiao_venda, codigo_representante) VALUES (96501, 96501);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, id_entidade, sequencial_situacao_cliente,
                               sequencial_regiao_venda, limite_credito, limite_pedido)
     VALUES (96502, 'CASA DE CARNES PAMPA LTDA', '45.723.174/0001-10', 96502, 96501, 96501, 10000, 5000),
            (96503, 'AÇOUGUE BLOQUEADO LTDA', '07.526.557/0001-00', 96503, 96501, 96501, 2000, 1000);
INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (96502, 96501), (96503, 96501);
INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio_cliente, codigo_cliente, data, tipo) VALUES
    (96501, 96503, TIMESTAMP '2026-01-10 09:00', 'D'),
    (96502, 96503, TIMESTAMP '2026-03-02 14:00', 'B');

INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, permissao_empresa, categoria_default)
     VALUES (96501, 'Refaturamento de devolução', 0, 1);
INSERT INTO korva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante)
     VALUES (96501, 96501);
INSERT INTO korva_ven.categoria_pedido_cliente (sequencial_categoria_pedido, codigo_cliente) VALUES (96501, 96502);

INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, cancelado,
                                    tipo_preco, sequencial_tabela_preco_base)
     VALUES (96501, 9651, 'Tabela Base Varejo', 1, 0, NULL, NULL),
            (96502, 9652, 'Tabela Varejo Sul', 1, 0, 'CO', 96501);
INSERT INTO korva_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante)
     VALUES (96502, 96501);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, peso_bruto, sequencial_linha,
                               permite_carregar_producao_dia)
     VALUES (96501, '96501', 'PICANHA BOVINA CX 20KG', 20, 21, 1, 1),
            (96502, '96502', 'COSTELA BOVINA KG', 1, 1, 2, 0),
            (96503, '96503', 'KIT CHURRASCO', 5, 5.5, 1, 0)
    ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo, preco_liberado,
                                  preco_promocao, peso_minimo_negociado)
     VALUES (96501, 96501, 42.00, 0, 0, 0), (96501, 96502, 24.00, 0, 0, 0),
            (96502, 96501, 40.00, 39.50, 0, 18), (96502, 96502, 22.00, 0, 21.50, 0), (96502, 96503, 30.00, 0, 0, 0);
INSERT INTO korva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_compoe, quantidade)
     VALUES (96501, 96503, 96501, 1), (96502, 96503, 96502, 2);

INSERT INTO korva_ven.condicao_pagamento (codigo_condicao_pagamento, sequencial_condicao_pagamento, descricao)
     VALUES (96528, 96501, '28 dias'), (96556, 96502, '28/56 dias');
INSERT INTO korva_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento)
     VALUES (96501, 96501), (96501, 96502);
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (96501, 'Cobrança Varejo', 'CO')
    ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo)
     VALUES (96501, 96501, 300);
INSERT INTO korva_ven.secao_comercial (id_secao_comercial, descricao) VALUES (96501, 'Açougues de bairro');
INSERT INTO korva_ven.secao_comercial_cliente (id_secao_comercial, codigo_cliente, sequencial_tabela_preco)
     VALUES (96501, 96502, 96502);

-- A returned order with its commission account: two credits and a reversal.
INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                              data_emissao, situacao, sequencial_tabela_preco, sequencial_condicao_pagamento,
                              sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda)
     VALUES (96501, '96501', 1, 96502, 96501, TIMESTAMP '2026-03-05 00:00', 'F', 96502, 96501, 96501, 96501, 96501);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, tipo_unidade_medida, desconto, quantidade_devolvida, tipo_devolucao)
     VALUES (96501, 96501, 96501, 10, 41.00, 'U', 82.00, 2, 'D'), (96502, 96501, 96502, 50, 23.00, 'P', 0, 0, NULL);
INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, sequencial_pedido, valor,
                                             valor_base, aliquota, data_criacao, data, documento, tipo_liberacao,
                                             usuario)
     VALUES (96501, 96501, 96501, 61.00, 1220.00, 5, TIMESTAMP '2026-03-05 10:00', DATE '2026-03-20', '96501', 'C', 'SUPERVISOR'),
            (96502, 96501, 96501, -4.10, 82.00, 5, TIMESTAMP '2026-03-12 16:00', DATE '2026-03-12', '96501', 'D', 'SUPERVISOR');
