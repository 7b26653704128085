-- Notifications and the card checkout: processes 1 (boletos) and 2
-- (purchases) with their senders and ready texts, a customer with finance
-- and purchase addresses, and a card-paid order with its link and history.
-- The checkout API has no URL, so nothing leaves the demo.
INSERT INTO korva.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
    (1, 'Boletos e cobrança', 'cobranca@marvessa-demo.com.br'),
    (2, 'Compras', 'compras@marvessa-demo.com.br')
ON CONFLICT (id_processo_notificacao) DO NOTHING;

INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES
    (1, 1, 'Boleto <TITULO_NUMERO_NOTA> - <EMPRESA_RAZAO_SOCIAL>',
     'Prezado cliente <CLIENTE_RAZAO_SOCIAL>, segue o boleto da nota <TITULO_NUMERO_NOTA> com vencimento em '
     || '<TITULO_DATA_VENCIMENTO>. Anexos: <LISTA_ANEXO>.'),
    (2, 1, 'Lembrete de vencimento', 'Lembramos que o título vence em <TITULO_DATA_VENCIMENTO>.'),
    (3, 2, 'Pedido de compra', 'Segue o pedido de compra para confirmação.')
ON CONFLICT (id_auto_texto) DO NOTHING;

INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj, nome, uf) VALUES
    (7001, 1, 7001, 'C', '45987123000190', 'FRIGOMAR DISTRIBUIDORA DE CARNES LTDA', 'SP')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (7001, 7001, 'FI', 'financeiro@frigomar-demo.com.br'),
    (7002, 7001, 'FI', 'contasareceber@frigomar-demo.com.br'),
    (7003, 7001, 'CP', 'compras@frigomar-demo.com.br'),
    (7004, 7001, 'CO', 'vendas@frigomar-demo.com.br')
ON CONFLICT (id_entidade_email) DO NOTHING;
SELECT setval('korva_ven.sq_entidade_email', greatest(8000, nextval('korva_ven.sq_entidade_email')));
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, id_entidade) VALUES
    (7001, 'FRIGOMAR DISTRIBUIDORA DE CARNES LTDA', '45987123000190', 7001)
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token, validade_token) VALUES
    (7001, 'Checkout Cartão', NULL, 'cliente-demo', NULL, NULL, NULL)
ON CONFLICT (id_integracao_api) DO NOTHING;
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
SELECT 7000 + n, 7001, r, s
  FROM unnest(ARRAY['CriarLinkPagamento', 'AtualizarLinkPagamento', 'ConsultarLinkPagamento', 'ExcluirLinkPagamento',
                    'ConsultarPagamentoIDLink', 'ConsultarPagamentoCheckoutOrderNumber', 'CapturarTransacao',
                    'CancelarTransacao', 'Token'],
              ARRAY['api/public/v1/products', 'api/public/v1/products', 'api/public/v1/products',
                    'api/public/v1/products', 'api/public/v1/products', 'api/public/v2/orders', 'api/public/v2/orders',
                    'api/public/v2/orders', 'api/public/v2/token']) WITH ORDINALITY AS t(r, s, n)
ON CONFLICT (id_integracao_recurso) DO NOTHING;

INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api, id_integracao_api) VALUES
    (7001, 'Cartão de crédito (checkout)', 'CT', 1, 7001)
ON CONFLICT (id_especie_cobranca) DO NOTHING;

INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, descricao_faturamento, peso_liquido, codigo_produto)
VALUES (7001, 7001, 'PICANHA BOVINA RESFRIADA', 1.2, 'PIC-01')
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, id_especie_cobranca,
                              data_emissao, data_entrega, situacao, id_link, url_link, order_number_link,
                              cartao_situacao, perc_pre_autorizacao) VALUES
    (7001, '7001', 1, 7001, 7001, '2026-03-02 09:00', '2026-03-20', 'E', 'a1b2c3d4-demo', 'https://pag.demo/lk7001',
     'ORD7001', 'A', 10)
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, tipo_unidade_medida) VALUES
    (7001, 7001, 7001, 20, 89.90, 'U')
ON CONFLICT (sequencial_item_pedido) DO NOTHING;
INSERT INTO korva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,
        data_evento, vigencia_autorizacao, valor, status, bandeira, codigo_autorizacao, link_preautorizacao) VALUES
    (7001, 7001, 'A', '2026-03-02 09:05', '2026-03-02 09:05', '2026-03-17 09:05', 1977.80, 1, NULL, NULL,
     'https://pag.demo/lk7001'),
    (7002, 7001, 'F', '2026-03-02 10:00', '2026-03-02 12:58', '2026-03-17 13:00', 1977.80, 7, 'Visa', '054321', NULL)
ON CONFLICT (id_historico_transacao_cartao) DO NOTHING;
SELECT setval('korva_ven.sq_historico_transacao_cartao', greatest(8000, nextval('korva_ven.sq_historico_transacao_cartao')));

-- A title of the customer with its stored boleto, for the boleto e-mail; the
-- company's boletos go out with automatic text 1.
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo,
                                      data_vencimento, valor) VALUES
    (7001, 1, 7001, '7001/01', '2026-04-10', 1977.80)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, boleto_impresso,
                                             nome_arquivo, usuario_criacao, data_criacao, origem, valor_boleto) VALUES
    (7001, 7001, convert_to('%PDF-1.4' || chr(10) || '% boleto de demonstração do título 7001' || chr(10) || '%%EOF',
                            'UTF8'),
     'boleto_7001.pdf', 'SUPERVISOR', '2026-03-02 11:00', 'A', 1977.80)
ON CONFLICT (id_titulo_receber_boleto) DO NOTHING;
UPDATE korva_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 1 WHERE codigo_empresa = 1;
