-- Printing from the incoming-invoice lists: the installation prints on the
-- Lurdane form (which numbers the invoice at its first print from company
-- 6's sequence), two invoices of company 6 for client 15402 (5 and 24
-- items, with their stock movements, a warehouse, a purchase order and its
-- buyers), the cooperative's and the cattle farmers' rural properties, and an
-- issued loose outgoing invoice of company 1 with edible products and its
-- authorised NF-e (16701) for the transit guides and sanitary certificates.

UPDATE korva.config_korva
   SET imprime_nota_entrada = 'ex_imprime_nota_entrada_lurdane', codigo_posto_fiscal = '0451',
       imprime_guia_transito = 'ex_impressao_guia_transito_lunadir',
       imprime_certificado_inspecao = 'ex_impressao_certificado_sanitario_lunadir';

-- The companies of the pre-printed forms are Brazilian (the lists show a company's country).
UPDATE korva_fis.empresa SET codigo_pais = 1058 WHERE codigo_empresa IN (3, 4, 5, 6) AND codigo_pais IS NULL;

-- The number sequence of company 6 (greatest 41) and of company 1.
INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, serie, sequencia_nota) VALUES
    (6, '1', 41), (6, '2', 38), (1, '1', 120)
ON CONFLICT (codigo_empresa, serie) DO NOTHING;

INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES
    (16701, 'Almoxarifado de embalagens', 6)
ON CONFLICT (codigo_almoxarifado) DO NOTHING;

-- Rural properties: the cooperative's (named by their address, of client 15402's
-- entity) and a cattle farmer's.
INSERT INTO korva_coop.propriedade_rural (id_propriedade_rural, endereco, bairro, cidade, uf, cep, inscricao_estadual,
                                          inscricao_produtor, cnpj, id_entidade) VALUES
    (16701, 'Estrada do Cerrado, km 4', 'Zona Rural', 'Várzea Grande', 'MT', '78150000', '13.901.234-5', 'PR-16701',
     '44.555.666/0001-77', 15402),
    (16702, 'Gleba Santa Luzia, lote 12', NULL, 'Jaciara', 'MT', '78820000', NULL, 'PR-16702', NULL, 15402)
ON CONFLICT (id_propriedade_rural) DO NOTHING;
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, cep, bairro) VALUES
    (16711, 'Fazenda Ipê Amarelo', '78700000', 'Zona Rural')
ON CONFLICT (id_propriedade_rural) DO NOTHING;

-- Their carrier, an active entity (the lists refuse saving an invoice whose carrier is inactive).
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj, nome, uf) VALUES
    (16701, 1, 16701, 'T', '33.444.555/0001-20', 'Transportadora Serra Azul Ltda', 'MT')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, placa_veiculo, uf_placa,
    cgc, inscricao_estadual, endereco, numero, bairro, cidade, uf) VALUES
    (16701, 'Transportadora Serra Azul Ltda', 16701, 'QBA2E45', 'MT', '33.444.555/0001-20', '13.777.888-1',
     'Av. dos Transportes', '900', 'Distrito Industrial', 'Cuiabá', 'MT')
ON CONFLICT (sequencial_transportadora) DO NOTHING;

-- Two invoices of company 6 for client 15402, never printed: numbered 42 and 43 at their first prints.
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, codigo_cliente,
    sequencial_transportadora, nota_entrada, serie, especie, origem, situacao, conferida, data_emissao,
    data_entrada, frete, descontos, despesas_acessorias, valor_ipi, sequencial_categoria_entrada, especie_volumes,
    peso_bruto, peso_liquido, codigo_indice, id_modelo_documento_efd, observacoes) VALUES
    (16701, 6, 15401, 15402, 16701, 16701, '1', 'NF', 'M', 'A', 'N', current_date - 2, current_date - 1, 35.00, 0, 0,
     0, 2, 'CAIXAS', 820.5, 800, 1, 2, E'Devolução de embalagens do cliente.\r\nConferida na recepção.'),
    (16702, 6, 15401, 15402, 16701, 16702, '1', 'NF', 'M', 'A', 'N', current_date - 2, current_date - 1, 60.00, 0, 0,
     0, 2, 'VOLUMES', 1980, 1900, 1, 2, 'Retorno de embalagens em dois caminhões.')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
    codigo_natureza_operacao, codigo_almoxarifado, sequencial_material, quantidade_und, quantidade,
    quantidade_conferida, unidade_entrada, valor_unitario_item, valor_unitario, valor_total,
    codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe, ipi, valor_ipi)
SELECT n.chave * 100 + i, n.chave, 15401 + (i - 1) % 8, 1102, 16701, n.chave * 100 + i, 5 * i, 5 * i, 5 * i,
       m.codigo_unidade_medida, 2.50, 2.50, 12.50 * i, '000', 12, 12.50 * i, 1.50 * i, 0, 0
  FROM (VALUES (16701, 5), (16702, 24)) n (chave, itens)
 CROSS JOIN LATERAL generate_series(1, n.itens) i
  JOIN korva_mat.material m ON m.codigo_material = 15401 + (i - 1) % 8
ON CONFLICT (sequencial_item_entrada) DO NOTHING;

UPDATE korva_mat.nota_entrada n
   SET total_produtos = s.total, valor_total = s.total + n.frete
  FROM (SELECT sequencial_nota_entrada, sum(valor_total) total FROM korva_mat.item_entrada
         WHERE sequencial_nota_entrada IN (16701, 16702) GROUP BY sequencial_nota_entrada) s
 WHERE s.sequencial_nota_entrada = n.sequencial_nota_entrada;

-- The stock movements of their items: the number goes into them at the first print.
INSERT INTO korva_mat.conta_corrente_estoque (id_conta_corrente_estoque, sequencial_material, codigo_material,
                                              codigo_empresa, data_movimento, quantidade, documento)
SELECT i.sequencial_item_entrada, i.sequencial_material, i.codigo_material, 6, current_date - 1, i.quantidade,
       i.sequencial_nota_entrada
  FROM korva_mat.item_entrada i
 WHERE i.sequencial_nota_entrada IN (16701, 16702)
ON CONFLICT (id_conta_corrente_estoque) DO NOTHING;

-- The purchase order invoice 16701 delivered, its approvers and buyers (the receipt).
INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, codigo_empresa, ano_ordem_compra, numero_ordem_compra,
                                    codigo_fornecedor, sequencial_alcada, sequencial_alcada_especial) VALUES
    (16701, 6, 2026, 16701, 15401, 16701, NULL)
ON CONFLICT (sequencial_ordem_compra) DO NOTHING;
INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra, sequencial_nota_entrada, ano_ordem_compra,
                                             numero_ordem_compra) VALUES (16701, 16701, 2026, 16701)
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.usuario_alcada (sequencial_alcada, usuario) VALUES (16701, 'supervisor')
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
                                   usuario) VALUES (16701, 2026, 16701, 15401, 25, 'COMPRADOR')
ON CONFLICT (id_item_compra) DO NOTHING;

-- An issued loose outgoing invoice of company 1 with edible products, and its authorised NF-e.
UPDATE korva_fis.empresa SET sif = coalesce(sif, '2104'), estabelecimento_origem = coalesce(estabelecimento_origem,
       'FRIGORIFICO DEMONSTRACAO') WHERE codigo_empresa = 1;
INSERT INTO korva_ven.parametros (codigo_empresa, imprime_dados_certificado, serie_certificado, graus_certificado,
                                  vias_certificado, informar_numero_sif) VALUES (1, 1, '3', 0, 3, 1)
ON CONFLICT (codigo_empresa) DO UPDATE
    SET imprime_dados_certificado = excluded.imprime_dados_certificado,
        serie_certificado = excluded.serie_certificado, graus_certificado = excluded.graus_certificado,
        vias_certificado = excluded.vias_certificado, informar_numero_sif = excluded.informar_numero_sif;
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (5201108, 'Anápolis', 'GO')
ON CONFLICT (id_cidade) DO NOTHING;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf, endereco, numero, id_cidade, tipo_pessoa) VALUES
    (16701, 'Distribuidora de Carnes Boa Vista Ltda', '61.222.333/0001-44', 'GO', 'Av. Brasil Norte', '1500', 5201108, 'J')
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_certificado, comestivel,
                               especie_volume) VALUES
    (16701, '16701', 'Carne bovina desossada congelada', 'CARNE BOVINA DESOSSADA CONGELADA', 1, 'CAIXAS'),
    (16702, '16702', 'Miúdos bovinos congelados', NULL, 1, 'CAIXAS')
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   sequencial_nota, especie, serie, numero_documento, data_emissao, origem, valor_total,
                                   nome_destinatario, usuario_criacao, data_criacao) VALUES
    (16701, 0, 'A', 1, 1, '1', 16701, 'NFE', '1', 16701, current_date, 'A', 8450.00,
     'Distribuidora de Carnes Boa Vista Ltda', 'SUPERVISOR', korva.agora())
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, data_saida,
                                  data_emissao, codigo_cliente, valor_total, situacao, id_nota_fiscal, marca) VALUES
    (16701, 16701, 1, '1', 'NFE', current_date, current_date, 16701, 8450.00, 'I', 16701, 'BOI DO CERRADO')
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
                                         descricao, unidade, quantidade, valor_unitario, peso) VALUES
    (16701, 16701, 16701, 'Carne bovina desossada', 'CX', 120, 55.00, 2400.000),
    (16702, 16701, 16702, 'Miúdos bovinos', 'CX', 40, 46.25, 800.000)
ON CONFLICT (sequencial_item_nota_servico) DO NOTHING;
