-- The trip the monitoring service gets for load list 7350: the plate's
-- state and route, two receiving clients (one at a delivery place of its
-- own), an invoice with NF-e for each, and the carrier's CT-e of 0721
-- covering both.
UPDATE korva_fro.equipamento SET uf_placa = 'SP' WHERE id_equipamento = 7350;
UPDATE korva_ven.romaneio SET polyline_roteirizador = 'nvzdCnmkiGf@kBpAuC' WHERE sequencial_romaneio = 7350;

INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES
    (735001, 'SÃO PAULO', 'SP', '3550308'),
    (735002, 'UBERLÂNDIA', 'MG', '3170206')
ON CONFLICT (id_cidade) DO NOTHING;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, uf, endereco, numero, bairro, cep,
                               id_cidade, latitude, longitude) VALUES
    (735001, 'AÇOUGUE BOA CARNE LTDA', 'AÇOUGUE BOA CARNE', '44.555.666/0001-77', 'SP', 'RUA DA CONSOLAÇÃO', '1200',
     'CONSOLAÇÃO', '01302-000', 735001, '-23.5505', '-46.6600'),
    (735002, 'SUPERMERCADO TRIANGULO SA', 'SUPER TRIANGULO', '55.666.777/0001-88', 'MG', 'AV RONDON PACHECO', '3900',
     'TIBERY', '38405-142', 735002, '-18.9186', '-48.2566')
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO korva_fin.local_entrega (id_local_entrega, codigo_cliente, endereco, numero, bairro, cep, id_cidade, uf,
                                     latitude, longitude) VALUES
    (735001, 735002, 'RUA DAS INDÚSTRIAS', '45', 'DISTRITO INDUSTRIAL', '38402-018', 735002, 'MG', '-18.8800',
     '-48.3000')
ON CONFLICT (id_local_entrega) DO NOTHING;

UPDATE korva_ven.pedido SET codigo_cliente = 735002, ordem_carregamento = 2 WHERE sequencial_pedido = 735001;
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente,
                              ordem_carregamento) VALUES
    (735002, 7350, 7350, 735001, 1)
ON CONFLICT (sequencial_pedido) DO NOTHING;
UPDATE korva_ven.pedido SET codigo_cliente_remessa = 735002, id_local_entrega = 735001
 WHERE sequencial_pedido = 735001;

UPDATE korva_mat.nota_saida SET codigo_cliente = 735002 WHERE sequencial_nota_saida = 735001;
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, numero_documento, valor_total,
                                   uf_embarque) VALUES
    (735002, 'A', 7350, 48212, 9200.00, 'SP')
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, data_saida,
                                  sequencial_romaneio, valor_total, uf, uf_dest, situacao, sequencial_pedido,
                                  id_nota_fiscal, codigo_cliente) VALUES
    (735002, 48212, 7350, '1', 'NFE', TIMESTAMP '2026-12-18 07:45:00', 7350, 9200.00, 'SP', 'SP', 'F', 735002,
     735002, 735001)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

UPDATE korva_fis.cte_viagem SET id_cte = 735001 WHERE id_cte_viagem = 7350;
INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_nota_saida) VALUES
    (735001, 7350, 735001),
    (735002, 7350, 735002)
ON CONFLICT (id_cte_viagem_pedido) DO NOTHING;
