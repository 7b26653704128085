-- Traceability remittance: company 7390 reports its load list 79001 (orders
-- 79001 and 79002 of an active customer and its branch) with boxes from one
-- deboning of two slaughtered animals; a ready text for the failure notice.
-- The service's address and credentials are placeholders to be set.

INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, uf, cidade, sif)
VALUES (7390, 'Frigorífico Pantanal Ltda', 'Frigorífico Pantanal', '45.678.901/0001-23', 'MS', 'Campo Grande', '3456')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO korva.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (7390, 'Rastreabilidade Safe Trace', 'erp@frigopantanal.com.br')
ON CONFLICT (id_processo_notificacao) DO NOTHING;
INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
VALUES (7390, 7390, 'Safe Trace: romaneio <SEQUENCIAL_ROMANEIO> pendente',
        'O envio do romaneio <SEQUENCIAL_ROMANEIO> à Safe Trace falhou. Retorno: ')
ON CONFLICT (id_auto_texto) DO NOTHING;
INSERT INTO korva_ven.parametros (codigo_empresa, integra_safe_trace, url_safe_trace, usuario_safe_trace,
                                  senha_safe_trace, destinatario_safe_trace, id_auto_texto_safe_trace)
VALUES (7390, 1, 'https://safetrace.example/ws/remessa', 'frigopantanal', 'defina-a-senha',
        'qualidade@frigopantanal.com.br', 7390)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz, uf, ativo_safe_trace) VALUES
    (79001, 'Supermercados Serra Azul S.A.', '61.222.333/0001-44', NULL, 'SP', 1),
    (79002, 'Supermercados Serra Azul S.A. - Filial Campinas', '61.222.333/0002-25', '61.222.333/0001-44', 'SP', NULL)
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO korva_ven.romaneio (sequencial_romaneio) VALUES (79001) ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
                              situacao, data_emissao) VALUES
    (79001, '79001', 7390, 79001, 79001, 'F', korva.agora()::date),
    (79002, '79002', 7390, 79002, 79001, 'F', korva.agora()::date)
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,
                                  sequencial_romaneio, codigo_cliente, data_saida) VALUES
    (79001, 12001, 7390, 79001, 79001, 79001, korva.agora()::date),
    (79002, 12002, 7390, 79002, 79001, 79002, korva.agora()::date)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barra) VALUES
    (79001, '79001', 'Picanha bovina resfriada', '7890000790013'),
    (79002, '79002', 'Contrafilé bovino resfriado', '0007890000790020')
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO korva_ven.produto_ean (id_produto_ean, sequencial_produto, codigo_empresa, codigo_ean, padrao)
VALUES (79001, 79002, 7390, '7891000790027', '13')
ON CONFLICT (id_produto_ean) DO NOTHING;
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES
    (79001, 79001, 79001), (79002, 79001, 79002), (79003, 79002, 79001)
ON CONFLICT (sequencial_item_pedido) DO NOTHING;
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_caixa,
                                        peso, data_producao) VALUES
    (79001, 79001, 79001, 7900101, 18.420, korva.agora()::date - 2),
    (79002, 79001, 79001, 7900102, 19.035, korva.agora()::date - 2),
    (79003, 79002, 79002, 7900103, 21.700, korva.agora()::date - 2),
    (79004, 79003, 79001, 7900104, 17.980, korva.agora()::date - 2)
ON CONFLICT (id_item_pedido_lote) DO NOTHING;

-- Production: table 79001 (boxes) deboned the quarters of table 79000.
INSERT INTO korva_pcp.familia (id_familia, descricao) VALUES (79001, 'Traseiro') ON CONFLICT DO NOTHING;
INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_familia) VALUES
    (79000, 7390, NULL), (79001, 7390, 79001)
ON CONFLICT (id_tabela_pcp) DO NOTHING;
INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp) VALUES (79000, 79000), (79001, 79001)
ON CONFLICT (id_item_tabela_pcp) DO NOTHING;
INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (79001, 79001)
ON CONFLICT (id_ordem_producao) DO NOTHING;
INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_tabela_pcp, id_item_pedido_lote, numero_caixa,
                                    id_pallet_expedicao, data_producao, data_abate, codigo_sif) VALUES
    (79001, 79001, 79001, 7900101, 790, korva.agora() - interval '2 days', korva.agora()::date - 3, '3456'),
    (79002, 79001, 79002, 7900102, 790, korva.agora() - interval '2 days', korva.agora()::date - 3, '3456'),
    (79003, 79001, 79003, 7900103, 790, korva.agora() - interval '2 days', korva.agora()::date - 3, '3456'),
    (79004, 79001, 79004, 7900104, 791, korva.agora() - interval '2 days', korva.agora()::date - 3, '3456'),
    -- the quarters weighed at the deboning
    (79010, 79000, NULL, NULL, NULL, NULL, korva.agora()::date - 3, '3456'),
    (79011, 79000, NULL, NULL, NULL, NULL, korva.agora()::date - 3, '3456')
ON CONFLICT (id_lote_entrada) DO NOTHING;

-- Slaughter: two animals of one batch from one farm.
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, latitude, longitude)
VALUES (79001, 'Aquidauana', 'MS', '-20.4711', '-55.7872')
ON CONFLICT (id_cidade) DO NOTHING;
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('79200-000', 79001) ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.entidade (id_entidade, ativa, nome, cpf_cnpj, uf)
VALUES (79001, 1, 'Antônio Carlos Nogueira', '390.533.447-05', 'MS')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, cep, id_entidade, nirf, numero_car)
VALUES (79001, 'Fazenda Santa Rita', '79200-000', 79001, '7.123.456-1', 'MS-5001106-ABCD1234')
ON CONFLICT (id_propriedade_rural) DO NOTHING;
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_entidade, id_propriedade_rural,
                                         id_entidade_proprietario, data_emissao)
VALUES (79001, 79001, 79001, 79001, korva.agora()::date - 5)
ON CONFLICT (id_ordem_compra_gado) DO NOTHING;
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_emissao)
VALUES (79001, 79001, korva.agora()::date - 4)
ON CONFLICT (id_recebimento_gado) DO NOTHING;
INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_recebimento_gado,
                                            numero_nota_fiscal_produtor)
VALUES (79001, 79001, 79001, 4512)
ON CONFLICT (id_nota_fiscal_produtor) DO NOTHING;
INSERT INTO korva_pec.gta (id_gta, id_recebimento_gado, numero_gta) VALUES (79001, 79001, 884512)
ON CONFLICT (id_gta) DO NOTHING;
INSERT INTO korva_pec.grupo_especie (id_grupo_especie, descricao) VALUES (79001, 'BOVINA') ON CONFLICT DO NOTHING;
INSERT INTO korva_pec.especie_gado (id_especie_gado, id_grupo_especie, descricao)
VALUES (79001, 79001, 'Boi gordo') ON CONFLICT DO NOTHING;
INSERT INTO korva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
VALUES (79001, 79001, 79001, 2) ON CONFLICT DO NOTHING;
INSERT INTO korva_pec.lote_abate (id_lote_abate, data_abate, data, sequencia, id_ordem_compra_gado)
VALUES (79001, korva.agora()::date - 3, korva.agora()::date - 3 + time '05:30', 12, 79001)
ON CONFLICT (id_lote_abate) DO NOTHING;
INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (79001, 'Mediana')
ON CONFLICT DO NOTHING;
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, codigo_empresa, sequencia_abate, sexo,
                                      numero_dentes, id_qualidade_carcaca) VALUES
    (79001, 79001, 7390, 1, 'M', 4, 79001),
    (79002, 79001, 7390, 2, 'M', 2, 79001)
ON CONFLICT (id_registro_abate) DO NOTHING;
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, peso1, peso2) VALUES
    (79001, 79001, 142.300, 140.850), (79002, 79002, 131.600, 132.050)
ON CONFLICT (id_carcaca_pesagem) DO NOTHING;
INSERT INTO korva_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) VALUES
    (79001, 79010, 79001, '1'), (79002, 79011, 79002, '2')
ON CONFLICT (id_quarteio) DO NOTHING;
INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, data_movimento,
                                       id_registro_abate) VALUES
    (79001, 79001, 79010, korva.agora() - interval '2 days 3 hours', 79001),
    (79002, 79001, 79011, korva.agora() - interval '2 days 2 hours', 79002)
ON CONFLICT (id_pesagem_desossa) DO NOTHING;
