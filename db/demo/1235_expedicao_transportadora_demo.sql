-- A load of 23 invoices (romaneio 84400) whose carrier is mailed from a
-- template, and a customer given an expedition layout, with one layout of
-- each output form (T, P, F, I, E, J). The first invoice is authorised, so
-- "Reenvia Email" on the romaneio page notifies the carrier and mails the file.

INSERT INTO korva_ven.entidade (id_entidade, ativa, cpf_cnpj, nome, uf) VALUES
    (84400, 1, '61222333000170', 'Transportes Cerrado Ltda', 'MT'),
    (84401, 1, '62333444000181', 'Atacadão Pantanal Ltda', 'MT')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (84400, 84400, 'FA', 'operacao@cerrado-transportes.com.br'),
    (84401, 84401, 'FA', 'recebimento@atacadaopantanal.com.br')
ON CONFLICT (id_entidade_email) DO NOTHING;

INSERT INTO korva.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
    (5, 'Transportadoras', 'faturamento@marvessa-demo.com.br'),
    (7, 'Arquivo da Expedição', 'expedicao@marvessa-demo.com.br')
ON CONFLICT (id_processo_notificacao) DO NOTHING;
INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES
    (84400, 5, 'Romaneio <sequencial_romaneio> - placa <placa_veiculo>',
     'Prezados, <razao_social_transportadora>:' || chr(13) || chr(10) ||
     'seguem as notas do romaneio <sequencial_romaneio> de <razao_social_empresa>.' || chr(13) || chr(10) ||
     '<lista_dados_notas>'),
    (84401, 7, 'Arquivo da expedição do pedido <numero_pedido>',
     'Segue em anexo o arquivo da expedição do pedido <numero_pedido>.')
ON CONFLICT (id_auto_texto) DO NOTHING;
UPDATE korva_ven.parametros SET id_auto_texto_exped_fat_email = 84401 WHERE codigo_empresa = 1;
UPDATE korva_fis.empresa SET mail_faturamento_saida = 'faturamento@marvessa-demo.com.br'
 WHERE codigo_empresa = 1 AND mail_faturamento_saida IS NULL;

INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, placa_veiculo,
                                      enviar_email_transportadora, id_auto_texto) VALUES
    (84400, 'Transportes Cerrado Ltda', 84400, 'QBA4E21', 1, 84400)
ON CONFLICT (sequencial_transportadora) DO NOTHING;
INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_transportadora, placa_veiculo, codigo_empresa,
                                data_romaneio) VALUES
    (84400, 84400, 'QBA4E21', 1, korva.agora()::date)
ON CONFLICT (sequencial_romaneio) DO NOTHING;

-- The catalogue's fields the layouts take (shipped with the table; kept here
-- for loaders that start from empty tables).
INSERT INTO korva_ven.exp_expedicao_campos (campo, descricao, permite_edicao) VALUES
    ('TEXTO_FIXO', 'Texto Fixo', 1), ('NUMERO_NOTA', 'Número da Nota', 0), ('CHAVE_ACESSO', 'Chave de Acesso', 0),
    ('DATA_EMISSAO', 'Data de Emissão', 0), ('CODIGO_PRODUTO', 'Código do Produto', 0),
    ('DESCRICAO_PRODUTO', 'Descrição do Produto', 0), ('NUMERO_CAIXA', 'Número da Caixa', 0),
    ('DATA_PRODUCAO', 'Data de Produção', 0), ('PESO', 'Peso Líquido', 0)
ON CONFLICT (campo) DO NOTHING;

INSERT INTO korva_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, ativo, expedicao, formato) VALUES
    (84401, 'Expedição separada por vírgula', 1, 1, 'T'),
    (84402, 'Expedição separada por ponto e vírgula', 1, 1, 'P'),
    (84403, 'Expedição em colunas fixas', 1, 1, 'F'),
    (84404, 'Expedição separada por barra', 1, 1, 'I'),
    (84405, 'Expedição em planilha CSV', 1, 1, 'E'),
    (84406, 'Expedição em JSON', 1, 1, 'J')
ON CONFLICT (id_layout_arquivo_exp_rec) DO NOTHING;
INSERT INTO korva_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem)
SELECT 84400 + l * 10 + c.ordem, 84400 + l, c.campo, c.formato, c.ordem
  FROM generate_series(1, 6) l
 CROSS JOIN (VALUES (1, 'NUMERO_NOTA', '000000000'), (2, 'CHAVE_ACESSO', 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX'),
                    (3, 'DATA_EMISSAO', 'dd/mm/yyyy'), (4, 'CODIGO_PRODUTO', 'XXXXXX'),
                    (5, 'DESCRICAO_PRODUTO', 'XXXXXXXXXXXXXXXXXXXX'), (6, 'NUMERO_CAIXA', '0000000000'),
                    (7, 'DATA_PRODUCAO', 'yyyymmdd'), (8, 'PESO', '999990,000'), (9, 'TEXTO_FIXO', 'MARVESSA')) AS
       c(ordem, campo, formato)
ON CONFLICT (id_layout_exp_rec_campos) DO NOTHING;

INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade, enviar_arquivo_expedicao_email,
                               id_layout_arquivo_exp_rec) VALUES
    (84401, 'Atacadão Pantanal Ltda', 84401, 1, 84402)
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO korva_ven.produto (sequencial_produto, descricao, codigo_produto) VALUES
    (84400, 'Contrafilé bovino resfriado', '84400')
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa)
SELECT 84400 + g, 1 FROM generate_series(1, 23) g
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)
SELECT 84400 + g, 84400 + g, 84400 FROM generate_series(1, 23) g
ON CONFLICT (sequencial_item_pedido) DO NOTHING;
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, data_producao,
                                        quantidade, peso)
SELECT 84400 + g * 3 + c, 84400 + g, 8440000 + g * 3 + c, korva.agora()::date - 2, 1, 18.5 + c
  FROM generate_series(1, 23) g CROSS JOIN generate_series(0, 2) c
ON CONFLICT (id_item_pedido_lote) DO NOTHING;

INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
        especie, serie, numero_documento, data_emissao, chave_acesso, origem, valor_total, nome_destinatario,
        id_entidade_destino, usuario_criacao, data_criacao)
SELECT 84400 + g, 0, CASE WHEN g = 1 THEN 'A' ELSE 'D' END, 1, 1, '1', 'NFE', '1', 84400 + g, korva.agora()::date,
       CASE WHEN g = 1 THEN '51' || to_char(korva.agora(), 'YYMM') || '11222333000181550010000844011000844013' END,
       'A', 1000 + g * 10, 'Atacadão Pantanal Ltda', 84401, 'SUPERVISOR', korva.agora()
  FROM generate_series(1, 23) g
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_romaneio,
                                  sequencial_pedido, peso_bruto, valor_total, situacao)
SELECT 84400 + g, 84400 + g, 1, 84400 + g, 84400, 84400 + g, 57.5, 1000 + g * 10, 'F'
  FROM generate_series(1, 23) g
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
