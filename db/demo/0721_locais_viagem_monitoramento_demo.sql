-- The trip the monitoring service gets for load list 7350: the plate's
-- state and route, two receiving clients (one at a delivery place of its
-- own), their invoices with NF-e, and an authorised CT-e covering both.
UPDATE korva_fro.equipamento SET uf_placa = 'SP' WHERE id_equipamento = 7350;
UPDATE korva_ven.romaneio SET polyline_roteirizador = 'nvzdCnmkiGf@kBpAuC', situacao = 'A'
 WHERE sequencial_romaneio = 7350;

INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES
    (735001, 'SÃO PAULO', 'SP', '3550308'),
    (735002, 'CAMPINAS', 'SP', '3509502')
ON CONFLICT (id_cidade) DO NOTHING;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, uf, endereco, numero, bairro, cep,
                               id_cidade, latitude, longitude) VALUES
    (735001, 'AÇOUGUE BOA CARNE LTDA', 'AÇOUGUE BOA CARNE', '44.555.666/0001-77', 'SP', 'RUA DA CONSOLAÇÃO', '1200',
     'CONSOLAÇÃO', '01302-000', 735001, '-23.5505', '-46.6600'),
    (735002, 'SUPERMERCADO CAMPINEIRO SA', 'SUPER CAMPINEIRO', '55.666.777/0001-88', 'SP', 'AV JOHN BOYD DUNLOP', '3900',
     'JARDIM IPAUSSURAMA', '13060-904', 735002, '-22.9330', '-47.1120')
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO korva_fin.local_entrega (id_local_entrega, codigo_cliente, endereco, numero, bairro, cep, id_cidade, uf,
                                     latitude, longitude) VALUES
    (735001, 735002, 'RUA DAS INDÚSTRIAS', '45', 'DISTRITO INDUSTRIAL', '13054-700', 735002, 'SP', '-22.9700', '-47.1400')
ON CONFLICT (id_local_entrega) DO NOTHING;

UPDATE korva_ven.pedido SET codigo_cliente = 735001, ordem_carregamento = 2 WHERE sequencial_pedido = 735001;
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente,
                              codigo_cliente_remessa, id_local_entrega, ordem_carregamento) VALUES
    (735002, 7350, 7350, 735001, 735002, 735001, 1)
ON CONFLICT (sequencial_pedido) DO NOTHING;

INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, numero_documento, valor_total) VALUES
    (735001, 48120, 18450.30),
    (735002, 48121, 9200.00)
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_cliente, sequencial_romaneio, valor_total,
                                  sequencial_pedido, id_nota_fiscal, uf, uf_dest) VALUES
    (735001, 735001, 7350, 18450.30, 735001, 735001, 'SP', 'SP'),
    (735002, 735002, 7350, 9200.00, 735002, 735002, 'SP', 'SP')
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, valor_prestacao_servico_total, situacao, codigo_empresa)
VALUES (735001, 3310, 1, 1275.40, 'A', 7350)
ON CONFLICT (id_cte) DO NOTHING;
INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_cte, data_emissao) VALUES (735001, 735001, DATE '2026-12-18')
ON CONFLICT (id_cte_viagem) DO NOTHING;
INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_nota_saida) VALUES
    (735001, 735001, 735001),
    (735002, 735001, 735002)
ON CONFLICT (id_cte_viagem_pedido) DO NOTHING;
