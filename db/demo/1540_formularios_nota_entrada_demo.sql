-- Incoming invoices to print on the customers' pre-printed forms: companies
-- 3 to 6 (3 prints on the shared form, 4 and 5 on their plants' forms, 6 on
-- the form the entry point names), suppliers and clients with their
-- entities, two carriers, materials and a service, titles payable, invoices
-- of 8, 26 and 70 items, products with services, and long observations.

INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, uf, cidade) VALUES
    (3, 'Frigorífico Três Barras Ltda', 'Três Barras', 'MT', 'Cuiabá'),
    (4, 'Frigorífico Serra Azul - Unidade Norte', 'Serra Azul Norte', 'MT', 'Sinop'),
    (5, 'Frigorífico Serra Azul - Unidade Sul', 'Serra Azul Sul', 'MT', 'Rondonópolis'),
    (6, 'Frigorífico Serra Azul - Matriz Formulários', 'Serra Azul Matriz', 'MT', 'Cuiabá')
ON CONFLICT (codigo_empresa) DO NOTHING;

-- Company 6 numbers its invoices by its own species and series and marks its entries.
INSERT INTO korva_ven.parametros (codigo_empresa, controla_numeracao_nota, especie, serie, imprime_tipo_nota) VALUES
    (3, 0, 'NF', '1', 1), (4, 0, 'NF', '1', 1), (5, 0, 'NF', '1', 1), (6, 1, 'NF', '1', 2)
ON CONFLICT (codigo_empresa) DO UPDATE
    SET controla_numeracao_nota = excluded.controla_numeracao_nota, especie = excluded.especie,
        serie = excluded.serie, imprime_tipo_nota = excluded.imprime_tipo_nota;

INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES
    (5108402, 'Várzea Grande', 'MT'), (5107909, 'Sinop', 'MT')
ON CONFLICT (id_cidade) DO NOTHING;

INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj, nome, uf, fone,
                                inscricao_estadual, logradouro, numero_endereco, bairro, municipio, cep) VALUES
    (15401, 1, 15401, 'F', '12.345.678/0001-95', 'Embalagens Pantanal Indústria e Comércio Ltda', 'MT',
     '(65) 3322-1100', '13.123.456-7', 'Rua das Palmeiras', '120', 'Centro', 'Cuiabá', '78000000'),
    (15402, 1, 15402, 'C', '123.456.789-09', 'Açougue Bom Preço', 'MT', '(65) 3681-2000', 'ISENTO',
     'Av. Brasil', '45', 'Jardim Glória', 'Várzea Grande', '78110000'),
    (15403, 1, 15403, 'C', '45.987.321/0001-40', 'Supermercados Cerrado Ltda', 'MT', '(66) 3531-7700',
     '13.456.789-0', 'Av. das Itaúbas', '3200', 'Setor Comercial', 'Sinop', '78550000'),
    (15404, 1, 15404, 'F', '08.765.432/0001-21', 'Agropecuária Três Barras SA', 'MT', '(65) 3025-9000',
     '13.987.654-3', 'Rodovia MT 251', 'km 8', 'Zona Rural', 'Chapada dos Guimarães', '78195000')
ON CONFLICT (id_entidade) DO NOTHING;

INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade) VALUES
    (15401, 'Embalagens Pantanal Indústria e Comércio Ltda', '12345678000195', 'MT', 'A', 15401),
    (15404, 'Agropecuária Três Barras SA', '08765432000121', 'MT', 'A', 15404)
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf, id_entidade, inscricao_estadual, endereco,
                               numero, bairro, cep, id_cidade, fone, tipo_pessoa) VALUES
    (15402, 'Açougue Bom Preço Ltda', '123.456.789-09', 'MT', 15402, 'ISENTO', 'Av. Brasil', '45', 'Jardim Glória',
     '78110-000', 5108402, '(65) 3681-2000', 'F'),
    (15403, 'Supermercados Cerrado Ltda', '45.987.321/0001-40', 'MT', 15403, '13.456.789-0', 'Av. das Itaúbas',
     '3200', 'Setor Comercial', '78550-000', 5107909, '(66) 3531-7700', 'J')
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cgc, inscricao_estadual, endereco,
                                      numero, bairro, cidade, uf, placa_veiculo, uf_placa) VALUES
    (15401, 'Transportes Rápido Sul Ltda', '11.222.333/0001-81', '13.555.777-9', 'Rod. BR 364', 'km 10',
     'Distrito Industrial', 'Rondonópolis', 'MT', 'ABC1D23', 'MT'),
    (15402, 'PROPRIO', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'QBX4F56', 'MT')
ON CONFLICT (sequencial_transportadora) DO NOTHING;

INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES
    (1102, 'Compra para comercialização', 'E', 'DE'),
    (1933, 'Aquisição de serviço tributado pelo ISSQN', 'E', 'DE')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;

INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, codigo_classificacao, descricao) VALUES
    (15401, '39211900', '3921', 'Chapas de plástico alveolar'),
    (15402, '39202019', '3920', 'Filmes de polímeros de etileno'),
    (15403, '48191000', '4819', 'Caixas de papel ondulado')
ON CONFLICT (id_classificacao_fiscal) DO NOTHING;

INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, tipo_material, id_classificacao_fiscal) VALUES
    (15401, 'Bandeja de isopor 22x15', 'UN', 'M', 15401),
    (15402, 'Filme plástico esticável 50 cm', 'RL', 'P', 15402),
    (15403, 'Caixa de papelão ondulado 60x40', 'UN', 'M', 15403),
    (15404, 'Etiqueta térmica 60x40', 'RL', 'M', NULL),
    (15405, 'Saco a vácuo 25x35', 'UN', 'M', 15402),
    (15406, 'Fita de arquear 16 mm', 'RL', 'M', NULL),
    (15407, 'Cantoneira de papelão 50 mm', 'UN', 'M', 15403),
    (15408, 'Lacre plástico numerado', 'UN', 'M', NULL),
    (15409, 'Montagem de paletes', 'SV', 'S', NULL),
    (15410, 'Higienização de caixas plásticas', 'SV', 'S', NULL)
ON CONFLICT (codigo_material) DO NOTHING;

INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, id_classificacao_fiscal) VALUES
    (15401, 15401, 15401), (15402, 15402, 15402), (15403, 15403, 15403)
ON CONFLICT (sequencial_produto) DO NOTHING;

-- The invoices: (key, company, supplier, client, carrier, number, items, services, titles, observations).
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, codigo_cliente,
    sequencial_transportadora, nota_entrada, serie, especie, origem, situacao, conferida, data_emissao,
    data_entrada, frete, descontos, despesas_acessorias, valor_ipi, sequencial_categoria_entrada, especie_volumes,
    peso_bruto, peso_liquido, placa_veiculo, observacoes) VALUES
    (15401, 6, 15401, 15402, 15401, 4101, '1', 'NF', 'M', 'A', 'N', current_date - 3, current_date - 1, 66.25, 0, 0,
     0, 2, 'CAIXAS', 1500.5, 1450, NULL,
     E'Entrega parcial do pedido 557, conferida pelo almoxarifado\r\nna presença do motorista; saldo a entregar em agosto.'),
    (15402, 6, 15401, 15403, 15401, 4102, '1', 'NF', 'M', 'A', 'N', current_date - 6, current_date - 2, 180.00, 0,
     0, 0, 2, 'VOLUMES', 3820.75, 3700, NULL,
     'Mercadoria recebida em dois lotes. O primeiro lote chegou com a carga completa, conferida item a item '
     'pelo almoxarifado e lançada no estoque no mesmo dia. O segundo lote chegou com uma caixa avariada, '
     'registrada em boletim de ocorrência, e o fornecedor comprometeu-se a repor a caixa na próxima entrega '
     'sem custo adicional. Os valores de frete foram rateados entre os itens pelo peso. Pagamento em três '
     'parcelas conforme pedido de compra 1.042, com vencimentos a 30, 60 e 90 dias da data de emissão. '
     'Qualquer divergência deve ser comunicada ao setor de compras em até cinco dias úteis.'),
    (15403, 6, 15401, 15403, 15402, 4103, '1', 'NF', 'M', 'A', 'N', current_date - 8, current_date - 4, 0, 0, 0, 0,
     2, 'PALETES', 9870, 9500, NULL,
     'Pedido anual de embalagens: setenta itens entregues de uma vez, por transporte próprio.'),
    (15404, 4, 15401, 15403, 15401, 5101, '1', 'NF', 'M', 'A', 'N', current_date - 5, current_date - 2, 45.00, 0, 0,
     0, 2, 'CAIXAS', 820, 800, NULL, 'Devolução de embalagens da unidade norte, seis parcelas.'),
    (15405, 5, 15401, 15402, 15401, 5201, '1', 'NF', 'M', 'A', 'N', current_date - 5, current_date - 2, 45.00, 0, 0,
     0, 2, 'CAIXAS', 640, 615, NULL, 'Devolução de embalagens da unidade sul, cinco parcelas.'),
    (15406, 3, 15404, NULL, 15401, 3101, '1', 'NF', 'M', 'A', 'N', current_date - 4, current_date - 1, 30.00, 0, 0,
     0, 2, 'FARDOS', 410, 395, NULL, 'Compra de embalagens da unidade Três Barras.'),
    (15407, 6, 15401, NULL, NULL, 4107, '1', 'NF', 'M', 'A', 'N', current_date - 2, current_date, 0, 0, 0, 0, 2,
     'CAIXAS', 300, 280, 'NJK2H34', E'Produtos e serviços da mesma nota.\r\nServiços prestados no pátio da expedição.')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

-- Items cycle through the eight materials; values grow with the item.
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
    codigo_natureza_operacao, quantidade_und, unidade_entrada, valor_unitario_item, valor_unitario, valor_total,
    codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe, valor_ipi_nfe)
SELECT n.chave * 1000 + i, n.chave, 15401 + (i - 1) % 8, 1102, 10 * i, m.codigo_unidade_medida, 1.25 * i, 1.30 * i,
       12.50 * i * i, '000', 12, 12.50 * i * i, round(1.50 * i * i, 2), CASE WHEN i % 5 = 0 THEN 2.00 ELSE 0 END
  FROM (VALUES (15401, 8), (15402, 26), (15403, 70), (15404, 10), (15405, 10), (15406, 8), (15407, 12)) n (chave, itens)
 CROSS JOIN LATERAL generate_series(1, n.itens) i
  JOIN korva_mat.material m ON m.codigo_material = 15401 + (i - 1) % 8
ON CONFLICT (sequencial_item_entrada) DO NOTHING;

-- The services of the products-and-services invoice.
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
    codigo_natureza_operacao, quantidade_und, unidade_entrada, valor_unitario_item, valor_unitario, valor_total,
    codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe, valor_ipi_nfe)
SELECT 15407900 + i, 15407, 15409 + i % 2, 1933, 1, 'SV', 150 + 10 * i, 150 + 10 * i, 150 + 10 * i, '090', 0, 0, 0, 0
  FROM generate_series(1, 5) i
ON CONFLICT (sequencial_item_entrada) DO NOTHING;

INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                          imposto_creditado)
VALUES (15407, 15407, 11, 42.50)
ON CONFLICT (sequencial_tributacao_entrada) DO NOTHING;

-- The header's totals from its items.
UPDATE korva_mat.nota_entrada n
   SET total_produtos = s.total, valor_ipi = s.ipi, valor_total = s.total + s.ipi + n.frete
  FROM (SELECT sequencial_nota_entrada, sum(valor_total) total, sum(valor_ipi_nfe) ipi
          FROM korva_mat.item_entrada WHERE sequencial_nota_entrada BETWEEN 15401 AND 15407
         GROUP BY sequencial_nota_entrada) s
 WHERE s.sequencial_nota_entrada = n.sequencial_nota_entrada;

-- Titles payable: three for most, six for company 4's invoice, five for company 5's.
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, data_emissao, data_vencimento, valor,
                                    valor_titulo, codigo_empresa, codigo_fornecedor, sequencial_especie_titulo,
                                    sequencial_nota_entrada)
SELECT n.sequencial_nota_entrada * 10 + p, n.nota_entrada || '/' || p, n.data_emissao, n.data_emissao + 30 * p,
       round(n.valor_total / t.parcelas, 2), round(n.valor_total / t.parcelas, 2), n.codigo_empresa,
       n.codigo_fornecedor, (SELECT sequencial_especie_titulo FROM korva_fin.especie_titulo WHERE codigo_especie = 'TIT'),
       n.sequencial_nota_entrada
  FROM korva_mat.nota_entrada n
  JOIN (VALUES (15401, 3), (15402, 3), (15403, 3), (15404, 6), (15405, 5), (15406, 3), (15407, 2)) t (chave, parcelas)
    ON t.chave = n.sequencial_nota_entrada
 CROSS JOIN LATERAL generate_series(1, t.parcelas) p
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
