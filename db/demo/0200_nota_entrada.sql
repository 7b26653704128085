-- Demo incoming invoices of the demo company: its country and tax number,
-- suppliers and a client with their entities, entry categories, document
-- models, the company's parameters and a dozen invoices in every situation,
-- entered over the last weeks so that the list shows them when it opens.

UPDATE korva.config_korva SET ativa_nota_entrada_unificada = 1, codigo_pais_empresa = 1058;

INSERT INTO korva_fis.pais (codigo_pais, nome) VALUES (1058, 'Brasil')
ON CONFLICT (codigo_pais) DO NOTHING;

UPDATE korva_fis.empresa
   SET cgc = '11222333000181', codigo_pais = 1058, uf = 'MT'
 WHERE codigo_empresa = 1;

INSERT INTO korva_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES
    ('MT', 'Mato Grosso', 51), ('GO', 'Goiás', 52), ('MS', 'Mato Grosso do Sul', 50), ('SP', 'São Paulo', 35)
ON CONFLICT (uf) DO NOTHING;

INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES
    (5103403, 'Cuiabá', 'MT'), (5107602, 'Rondonópolis', 'MT'), (5208707, 'Goiânia', 'GO')
ON CONFLICT (id_cidade) DO NOTHING;

INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')
ON CONFLICT (codigo_indice) DO NOTHING;

INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, simples_nacional) VALUES
    (1001, 1, 101, 'F', 0), (1002, 1, 102, 'F', 1), (1003, 1, 103, 'F', 0), (1004, 1, 104, 'F', 0),
    (1005, 1, 201, 'C', 0)
ON CONFLICT (id_entidade) DO NOTHING;

INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade) VALUES
    (101, 'Fazenda Boa Vista Agropecuária', '22333444000190', 'MT', 'A', 1001),
    (102, 'Pecuária Rio Verde Ltda', '33444555000107', 'GO', 'A', 1002),
    (103, 'Embalagens Cerrado SA', '44555666000120', 'MT', 'A', 1003),
    (104, 'Transportadora Pantanal Ltda', '55666777000136', 'MS', 'A', 1004)
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf, id_entidade) VALUES
    (201, 'Supermercados Araguaia Ltda', '66777888000140', 'MT', 1005)
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, especie_padrao, serie_padrao, formato_serie) VALUES
    (1, '55', 'Nota Fiscal Eletrônica', 1, 'NFE', '1', '000'),
    (2, '01', 'Nota Fiscal modelo 1/1A', 0, 'NF', '1', NULL),
    (3, '57', 'Conhecimento de Transporte Eletrônico', 1, 'CTE', '1', NULL)
ON CONFLICT (id_modelo_documento_efd) DO NOTHING;

INSERT INTO korva_mat.categoria_nota_entrada
    (sequencial_categoria_entrada, descricao, ativa, devolucao, imprime_nota_devolucao, nota_complemento,
     frete, utiliza_permissao_usuario, atualiza_estoque_entrada, id_modelo_documento_efd) VALUES
    (1, 'Compra de gado para abate', 1, 0, 0, 0, 0, 0, 'S', 1),
    (2, 'Compra de embalagens', 1, 0, 0, 0, 0, 0, 'S', 1),
    (3, 'Frete sobre compras', 1, 0, 0, 0, 1, 0, 'N', 3),
    (4, 'Devolução de venda', 1, 1, 1, 0, 0, 0, 'S', 1)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;

INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor,
                                  serie_materia_prima, especie_materia_prima, serie_devolucao_saida,
                                  especie_devolucao_saida, serie_nfe_ent_produtor_rural,
                                  especie_nfe_ent_produtor_rural)
VALUES (1, 1, 2, 1, '1', 'NFE', '2', 'NFE', '920', 'NFE')
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia)
VALUES (1, 1)
ON CONFLICT (codigo_empresa) DO NOTHING;

-- The demo login may open the register with every right.
INSERT INTO korva.direito_tela (login, tela, no_insert, no_update, no_delete)
VALUES ('SUPERVISOR', 'Ex_F_Nota_Entrada_Novo', 0, 0, 0)
ON CONFLICT (login, tela) DO NOTHING;

-- A dozen invoices: three open, two with warnings, two with divergences (one
-- of them written off, shown as closed), two closed, one cancelled, one
-- denied, one awaiting analysis and one analysed.
INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, codigo_cliente, nota_entrada, serie, especie,
     data_emissao, data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_ipi,
     substituicao_icms, valor_servico, valor_total, senha, origem, conferida, situacao, situacao_anterior,
     sequencial_categoria_entrada, codigo_indice, id_modelo_documento_efd, chave_acesso_nfe, importada,
     tipo_frete, tipo_documentos_relacionados, rateio_manual, voucher, voucher_utilizado, data_baixa_divergencia,
     usuario_baixa_divergencia, observacoes)
SELECT n.chave, 1, n.fornecedor, n.cliente, n.numero, '1', n.especie,
       korva.agora()::date - n.dias - 2, korva.agora()::date - n.dias, n.valor, 0, 0, 0, 0,
       0, 0, n.valor, n.chave, 'M', 'N', n.situacao, n.anterior,
       n.categoria, 1, n.modelo, n.chave_acesso, n.importada,
       'C', 'NE', 0, 0, 0, n.baixa, CASE WHEN n.baixa IS NOT NULL THEN 'SUPERVISOR' END, n.observacao
  FROM (VALUES
        (1, 101, NULL::numeric, 10231, 'NFE', 1, 'A', NULL, 1, 1, 184320.00,
         '51' || to_char(korva.agora() - interval '3 days', 'YYMM') || '22333444000190550010000102311100001231', 1,
         NULL::timestamp, 'Lote de 120 bois gordos'),
        (2, 103, NULL, 5540, 'NFE', 2, 'A', NULL, 2, 1, 12890.50, NULL, 0, NULL, 'Caixas de papelão'),
        (3, 104, NULL, 889, 'CTE', 2, 'A', NULL, 3, 3, 3450.00, NULL, 0, NULL, 'Frete de gado'),
        (4, 102, NULL, 20417, 'NFE', 5, 'V', NULL, 1, 1, 96750.00, NULL, 0, NULL, 'Custo médio não atualizado'),
        (5, 103, NULL, 5561, 'NFE', 6, 'V', NULL, 2, 1, 7420.10, NULL, 0, NULL, NULL),
        (6, 101, NULL, 10245, 'NFE', 8, 'D', NULL, 1, 1, 201100.00, NULL, 0, NULL, 'Peso divergente do romaneio'),
        (7, 102, NULL, 20433, 'NFE', 9, 'D', NULL, 1, 1, 88300.00, NULL, 0,
         korva.agora() - interval '1 day', 'Divergência baixada pelo supervisor'),
        (8, 101, NULL, 10198, 'NFE', 12, 'F', NULL, 1, 1, 175900.00, NULL, 0, NULL, NULL),
        (9, 103, NULL, 5502, 'NFE', 14, 'F', NULL, 2, 1, 15230.00, NULL, 0, NULL, NULL),
        (10, 104, NULL, 871, 'CTE', 15, 'C', NULL, 3, 3, 2980.00, NULL, 0, NULL, 'Documento cancelado pelo emitente'),
        (11, 102, NULL, 20401, 'NFE', 17, 'R', NULL, 1, 1, 64200.00, NULL, 0, NULL, 'Uso denegado'),
        (12, 101, NULL, 10260, 'NFE', 4, 'O', 'D', 1, 1, 143700.00, NULL, 0, NULL, 'Enviada para análise'),
        (13, NULL, 201, 3307, 'NFE', 7, 'L', 'D', 4, 1, 4310.80, NULL, 0, NULL, 'Devolução analisada')
       ) AS n (chave, fornecedor, cliente, numero, especie, dias, situacao, anterior, categoria, modelo, valor,
               chave_acesso, importada, baixa, observacao)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

SELECT setval('korva_mat.sq_nota_entrada', greatest(100, (SELECT max(sequencial_nota_entrada) FROM korva_mat.nota_entrada))::bigint);
SELECT setval('korva_mat.sq_senha_nota', greatest(100, (SELECT max(senha) FROM korva_mat.nota_entrada))::bigint);

INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave, evento, data_evento)
SELECT 1, chave_acesso_nfe, '1', korva.agora() - interval '1 day'
  FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1
ON CONFLICT (id_historico_manifesto) DO NOTHING;
