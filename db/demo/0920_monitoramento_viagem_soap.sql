-- A company on the SOAP trip-monitoring layout ("R"): its endpoint and user
-- (the password is to be set), a sales region, a load list of two orders to
-- a delivery place and a client's own address, with issued invoices and items.

INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES
    (89200, 'Chapecó', 'SC', '4204202')
ON CONFLICT (id_cidade) DO NOTHING;
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('89801-000', 89200) ON CONFLICT (cep) DO NOTHING;
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, uf, cidade, cep)
VALUES (7320, 'Frigorífico Oeste Ltda', 'Frigo Oeste', '11.222.333/0001-81', '11222333000181', 'SC', 'Chapecó',
        '89801-000')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, web_service_url,
                                  web_service_usuario, web_service_senha, codigo_cancelamento, temperatura_minima,
                                  temperatura_maxima, tipo_monitoramento)
VALUES (7320, 1, 'R', 'http://127.0.0.1:18920/sivirafull/Service.asmx', 'frigo.oeste', 'defina-a-senha', '99',
        -18, 4, 'CONGELADO')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO korva_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (89200, 'Oeste Catarinense')
ON CONFLICT (sequencial_regiao_venda) DO NOTHING;
INSERT INTO korva_fin.representante (codigo_representante, razao_social, fone, e_mail) VALUES
    (89200, 'Carlos Representações', '4933221100', 'carlos@representacoes.com.br')
ON CONFLICT (codigo_representante) DO NOTHING;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, bairro, id_cidade, latitude,
                               longitude) VALUES
    (89200, 'Mercado Bom Preço Ltda', '99888777000166', 'Rua Marechal Deodoro', '120', 'Centro', 89200, '-27.0964',
     '-52.6182')
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO korva_fin.local_entrega (id_local_entrega, codigo_cliente, endereco, numero, bairro, id_cidade, codigo_local) VALUES
    (89200, 89200, 'Avenida Getúlio Vargas', '800', 'Passo dos Fortes', 89200, 'CD-CHAPECO')
ON CONFLICT (id_local_entrega) DO NOTHING;
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_regiao_venda,
                                possui_romaneio_transbordo, placa_veiculo, status_monitoramento) VALUES
    (89200, 7320, 89200, 0, 'QJK4E21', 'P')
ON CONFLICT (sequencial_romaneio) DO NOTHING;
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, id_local_entrega, ordem_carregamento,
                              data_entrega, sequencial_romaneio, codigo_representante) VALUES
    (89200, 7320, 89200, 89200, 1, '2026-03-02 08:00', 89200, 89200),
    (89201, 7320, 89200, NULL, 2, '2026-03-02 14:00', 89200, 89200)
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, sequencial_pedido,
                                  sequencial_romaneio, codigo_cliente, situacao, valor_total, peso_bruto,
                                  peso_liquido, data_saida) VALUES
    (89200, 92001, '1', 7320, 89200, 89200, 89200, 'I', 1520.40, 412.5, 400, '2026-03-01 17:00'),
    (89201, 92002, '1', 7320, 89201, 89200, 89200, 'I', 860.10, 230, 221.8, '2026-03-01 17:05')
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO korva_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario, peso)
SELECT n.nota, p.sequencial_produto, 10, 15.20, 41.25
  FROM (VALUES (89200), (89201)) n(nota)
  CROSS JOIN LATERAL (SELECT sequencial_produto FROM korva_ven.produto ORDER BY sequencial_produto LIMIT 2) p
ON CONFLICT DO NOTHING;
