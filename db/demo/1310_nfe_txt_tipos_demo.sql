-- NF-e text file for an outside emitter, one invoice of each kind on company
-- 1310 (emitter type 2, homologation): billing 131001 ("F", load 1310 with
-- driver and seal, two titles), loose complement 131002 ("A", of 131001),
-- purchase return 131003 ("DE", of incoming 131011), customer return 131012
-- ("DS", of 131001), cattle purchase 131013 ("FE", settlement 1310 with two
-- producer invoices and two instalments) and cooperative member 131014 ("EC").
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES
    (131001, 'CUIABÁ', 'MT', '5103403'), (131002, 'VÁRZEA GRANDE', 'MT', '5108402')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('78000000', 131001), ('78110000', 131002)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, uf, tipo_pessoa, endereco, numero,
                               bairro, cep, fone, inscricao_estadual, sif, casa_decimal_peso_nfe) VALUES
    (1310, 'Frigorífico Serra Azul Unidade Cuiabá', 'Serra Azul Cuiabá', '11.222.333/0013-10', 'MT', 'J',
     'Av. dos Frigoríficos', '1310', 'Distrito Industrial', '78000000', '(65) 3310-1310', '13.131.310-0', '1310', 3)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.parametros (codigo_empresa, versao_xml_nfe, identificacao_ambiente_nfe, tipo_emissor,
                                  versao_processo_emissao_nfe, exibe_valor_frete_nfe, imprime_icms_frete_nota,
                                  aliquota_icms_frete) VALUES
    (1310, '1.10', 2, 2, 'Tarquel 1.0', 1, 1, 12)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.empresa_produtora_nfe (cnpj, nome_produtor) VALUES ('11222333001310', NULL)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.entidade (id_entidade, tipo_entidade, cpf_cnpj, nome, uf, logradouro, numero_endereco, bairro,
                                cep, fone, inscricao_estadual, municipio) VALUES
    (131001, 'J', '44.555.666/0001-77', 'Supermercado Pantanal Ltda', 'MT', 'Rua Cândido Mariano', '500', 'Centro',
     '78000000', '(65) 3000-1000', '13.000.111-2', 'Cuiabá'),
    (131002, 'F', '123.456.789-09', 'Antônio Criador', 'MT', 'Estrada do Gado', '', 'Zona Rural', '78110000', NULL,
     NULL, 'Várzea Grande')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (131001, 'Supermercado Pantanal Ltda', 131001)
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (131002, 'Antônio Criador', 131002)
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES
    (5101, 'Venda de produção do estabelecimento'), (1101, 'Compra para industrialização')
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.material (codigo_material, nome) VALUES (131001, 'Boi gordo'), (131002, 'Leite cru')
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento) VALUES
    (131001, '13101', 'Picanha bovina resfriada')
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.condicao_pagamento (codigo_condicao_pagamento, descricao, tipo_condicao) VALUES
    (131001, '28 dias', 1)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (131001, 'VENDA NF-E TEXTO')
ON CONFLICT DO NOTHING;
INSERT INTO korva_rh.funcionario (codigo_funcionario, nome) VALUES (131001, 'Motorista Demo')
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, uf, numero_lacre, codigo_motorista)
VALUES (1310, 1310, 'QBA-1310', 'MT', 'LAC1310', 131001)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
                              codigo_condicao_pagamento, numero_pedido, ordem_carregamento, desconto_duplicata,
                              sequencial_romaneio)
VALUES (131001, 1310, 131001, 131001, 131001, 'PD-1310', 1, 0, 1310)
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.categoria_nota_saida (sequencial_categoria_saida, descricao, nota_complemento) VALUES
    (131001, 'COMPLEMENTO DE PREÇO', 1)
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, data_saida,
                                  data_emissao, codigo_cliente, sequencial_romaneio, sequencial_pedido,
                                  total_produtos, descontos, frete, despesas_acessorias, valor_total, tipo_frete,
                                  quantidade_volumes, especie_volumes, peso_liquido, peso_bruto, observacoes_corpo,
                                  sequencial_categoria_saida, sequencial_nota_complementada) VALUES
    (131001, 1310, 1310, '1', 'NFE', TIMESTAMP '2026-11-10 08:00', TIMESTAMP '2026-11-10 07:00', 131001, 1310, 131001,
     1000.00, 0, 50.00, 0, 1050.00, 'F', 20, 'CAIXA', 500, 520, 'Mercadoria resfriada', NULL, NULL),
    (131002, 1311, 1310, '1', 'NFE', TIMESTAMP '2026-11-12 08:00', NULL, 131001, NULL, NULL,
     100.00, 0, 0, 0, 100.00, 'C', NULL, NULL, NULL, NULL, 'Complemento de preço', 131001, 131001),
    (131003, 1312, 1310, '1', 'NFE', TIMESTAMP '2026-11-15 08:00', NULL, NULL, NULL, NULL,
     300.00, 0, 0, 0, 300.00, 'C', NULL, NULL, NULL, NULL, 'Devolução de compra', NULL, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
                                          valor_unitario, codigo_unidade_medida) VALUES
    (131001, 131001, 131001, 25, 40, 'KG')
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         unidade, quantidade, valor_unitario) VALUES
    (131002, 131002, 13101, 'Complemento de preço da picanha', 'UN', 1, 100)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, id_item, codigo_tipo_imposto,
                                        codigo_natureza_operacao, codigo_tipo_tributacao, situacao_tributaria,
                                        modalidade, base_calculo, aliquota, valor, observacoes) VALUES
    (131001, 131001, 131001, 1, 5101, 1, '000', 3, 1000.00, 12, 120.00, 'ICMS normal'),
    (131002, 131001, 131001, 3, 5101, 1, '001', NULL, 1000.00, 1.65, 16.50, NULL),
    (131003, 131001, 131001, 4, 5101, 1, '001', NULL, 1000.00, 7.6, 76.00, NULL),
    (131004, 131002, 131002, 1, 5101, 1, '041', NULL, 0, 0, 0, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.representante (codigo_representante, razao_social) VALUES (131001, 'Representante Demo')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo, valor,
                                      data_vencimento, data_vencimento_original, codigo_representante) VALUES
    (131001, 1310, 131001, '1310-1', 525.00, DATE '2026-12-08', DATE '2026-12-08', 131001),
    (131002, 1310, 131001, '1310-2', 525.00, DATE '2027-01-07', DATE '2027-01-07', 131001)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida) VALUES
    (131001, 131001, 131001), (131002, 131002, 131001)
ON CONFLICT DO NOTHING;
-- Incoming invoices: the purchase returned by 131003, the customer return,
-- the cattle purchase and the cooperative member's milk.
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, codigo_cliente,
                                    nota_entrada, serie, especie, data_emissao, data_entrada, total_produtos,
                                    valor_total, id_propriedade_rural, observacoes_adicionais) VALUES
    (131011, 1310, 131002, NULL, 1320, '1', 'NFE', DATE '2026-11-01', DATE '2026-11-01', 300.00, 300.00, NULL, NULL),
    (131012, 1310, NULL, 131001, 1321, '1', 'NFE', DATE '2026-11-20', DATE '2026-11-20', 80.00, 80.00, NULL,
     'Devolução por avaria'),
    (131013, 1310, 131002, NULL, 1322, '1', 'NFE', DATE '2026-11-28', DATE '2026-11-28', 10000.00, 10000.00, 1310,
     'Compra de gado'),
    (131014, 1310, 131002, NULL, 1323, '1', 'NFE', DATE '2026-11-30', DATE '2026-11-30', 250.00, 250.00, 1310, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_natureza_operacao, unidade_entrada, quantidade, valor_unitario, valor_total)
VALUES (131013, 131013, 131001, 1101, 'CB', 10, 1000, 10000)
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, numero_nota, sequencial_nota_saida, codigo_fornecedor,
                                      tipo_frete) VALUES (131003, '1312', 131003, 131002, 'C')
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.item_nota_devolucao (sequencial_item_nota_devolucao, sequencial_nota_devolucao,
                                           sequencial_nota_entrada, codigo_material, quantidade, unidade, valor_unitario)
VALUES (131003, 131003, 131011, 131001, 1, 'CB', 300)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, tipo_frete) VALUES
    (131012, 131012, 'C')
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
VALUES (131012, 131012, 131001)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              codigo_unidade_medida, quantidade, valor_unitario) VALUES
    (131012, 131012, 131001, 'KG', 2, 40)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pec.pecuarista (id_pecuarista, nome, possui_cnpj, cpf_cnpj, destaca_funrural) VALUES
    (1310, 'Antônio Criador', 0, '123.456.789-09', 1)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, cep, id_pecuarista, inscricao_produtor)
VALUES (1310, 'Fazenda Boa Vista', '78110000', 1310, '131310')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.grupo_icms (id_grupo_icms, descricao, observacao) VALUES
    (1310, 'Gado em pé', 'ICMS diferido na compra de gado')
ON CONFLICT DO NOTHING;
INSERT INTO korva_pec.parametro_ordem_compra_gado (codigo_empresa, descricao_funrural, funrural_pessoa_fisica,
                                                  codigo_natureza_devolucao, id_grupo_icms_devolucao) VALUES
    (1310, 'FUNRURAL', 1.5, 1101, 1310)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_entidade, id_propriedade_rural) VALUES
    (1310, 131002, 1310)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, data_acerto, valor_adiantamento, valor_funrural) VALUES
    (1310, 1310, DATE '2026-11-28', 1000.00, 150.00)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada) VALUES (1310, 131013)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_entidade, numero,
                                            data_emissao, valor_total) VALUES
    (1310, 1310, 131002, 1310, DATE '2026-11-20', 6000.00), (1311, 1310, 131002, 1311, DATE '2026-11-22', 4000.00)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, data_vencimento, valor) VALUES
    (131001, 'NPR-1', DATE '2026-12-13', 5000.00), (131002, 'NPR-2', DATE '2026-12-28', 5000.00)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pec.acerto_forma_pagamento (id_acerto, sequencial_titulo_pagar) VALUES (1310, 131001), (1310, 131002)
ON CONFLICT DO NOTHING;
INSERT INTO korva_coop.propriedade_rural (id_propriedade_rural, inscricao_produtor, endereco, cep, uf, cnpj) VALUES
    (1310, '131310', 'Linha Leiteira 13', '78110000', 'MT', NULL)
ON CONFLICT DO NOTHING;
INSERT INTO korva_coop.composicao_recepcao_leite (id_composicao_recepcao_leite, sequencial_nota_entrada,
                                                  codigo_material, unidade, quantidade, valor_unitario, imprime_nota)
VALUES (131001, 131014, 131002, 'L', 60, 2.5, 1), (131002, 131014, 131002, 'L', 40, 2.5, 1)
ON CONFLICT DO NOTHING;
