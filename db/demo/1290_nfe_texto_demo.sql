-- The NF-e text file of an invoice the company issues itself: category 1290
-- (the company prints it), supplier 1290 with a registered postal code and
-- invoice 1290 of two items with its NF-e record 129001. The company keeps
-- its web emitter (type 1) and shows the conference print; the emitter's
-- page answers on 127.0.0.1:18790.
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES
    (5103403, 'Cuiabá', 'MT', '5103403')
ON CONFLICT (id_cidade) DO NOTHING;
UPDATE korva_fin.cidade SET codigo_municipio_ibge = '5103403' WHERE id_cidade = 5103403 AND codigo_municipio_ibge IS NULL;
UPDATE korva_fis.empresa SET cep = coalesce(cep, '78005000'), endereco = coalesce(endereco, 'Avenida do Frigorífico'),
       numero = coalesce(numero, '1000'), bairro = coalesce(bairro, 'Distrito Industrial')
 WHERE codigo_empresa = 1;
INSERT INTO korva_fin.cep (cep, codigo_cidade)
SELECT e.cep, 5103403 FROM korva_fis.empresa e WHERE e.codigo_empresa = 1
ON CONFLICT (cep) DO NOTHING;
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('78050000', 5103403) ON CONFLICT (cep) DO NOTHING;

INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj, nome, uf, logradouro,
                                numero_endereco, bairro, cep, municipio, fone)
VALUES (1290, 1, 1290, 'F', '123.456.789-09', 'Sebastião Pereira Lima', 'MT', 'Estrada da Guia', '12', 'Zona Rural',
        '78050000', 'Cuiabá', '65999887766')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade)
VALUES (1290, 'Sebastião Pereira Lima', '12345678909', 'MT', 'A', 1290)
ON CONFLICT (codigo_fornecedor) DO NOTHING;
INSERT INTO korva_mat.categoria_nota_entrada
    (sequencial_categoria_entrada, descricao, ativa, devolucao, imprime_nota_devolucao, nota_complemento,
     frete, utiliza_permissao_usuario, atualiza_estoque_entrada, id_modelo_documento_efd)
VALUES (1290, 'Entrada emitida pela empresa', 1, 0, 1, 0, 0, 0, 'S', 1)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza)
VALUES (1290, 'Compra de produtor rural', 'E', 'CO')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;
INSERT INTO korva_mat.material (codigo_material, nome) VALUES (1290, 'Lenha de eucalipto'), (1291, 'Sal mineral')
ON CONFLICT (codigo_material) DO NOTHING;

INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, numero_documento, serie, especie,
                                   data_emissao, situacao, origem, id_entidade_destino, forma_pagamento,
                                   modalidade_frete, valor_total, informacoes_complementares)
VALUES (129001, 1, '0', 1290, '1', 'NFE', korva.agora()::date - 1, 'D', 'ES', 1290, 0, 1, 1850.00,
        'Entrada de lenha e sal do produtor')
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, unidade,
                                 quantidade, valor_unitario, valor_total)
VALUES (1290001, 129001, 1, '1290', 'Lenha de eucalipto', 'M3', 30, 45.00, 1350.00),
       (1290002, 129001, 2, '1291', 'Sal mineral', 'KG', 250, 2.00, 500.00)
ON CONFLICT (id_item_nota) DO NOTHING;

INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_total, origem, situacao,
     sequencial_categoria_entrada, codigo_indice, id_modelo_documento_efd, tipo_frete, id_nota_fiscal, observacoes)
VALUES (1290, 1, 1290, 1290, '1', 'NFE', korva.agora()::date - 1, korva.agora()::date, 1850.00, 0, 0, 0, 1850.00,
        'D', 'A', 1290, 1, 1, 'F', 129001, 'Lenha e sal do produtor')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_natureza_operacao, unidade_entrada, quantidade, valor_unitario, valor_total, quantidade_und)
VALUES (1290001, 1290, 1290, 1290, 'M3', 30, 45.00, 1350.00, 30),
       (1290002, 1290, 1291, 1290, 'KG', 250, 2.00, 500.00, 10)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;

UPDATE korva_ven.parametros SET imprime_danfe_conferencia = 1, ip_nfe = coalesce(ip_nfe, '127.0.0.1'),
       porta_nfe = coalesce(porta_nfe, '18790'), pasta_destino_nfe = coalesce(pasta_destino_nfe, '/tmp')
 WHERE codigo_empresa = 1;
