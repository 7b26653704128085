-- Records the e-mail that sends the order's payment link to the customer's
-- finance addresses (process 1), unless the order has no link or the
-- customer no such address.
CREATE OR REPLACE PROCEDURE pkg_pedido.inserir_notificacao_link_pgto(p_sequencial_pedido numeric)
LANGUAGE sql AS $$
    INSERT INTO korva.notificacao (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo,
                                   remetente, destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa)
    SELECT nextval('korva.sq_notificacao'), 1, localtimestamp(0), korva.usuario(), 'E',
           (SELECT pn.remetente_default FROM korva.processo_notificacao pn WHERE pn.id_processo_notificacao = 1),
           d.destinatario, 'Link de pagamento do pedido ' || coalesce(p.numero_pedido, p.sequencial_pedido::text),
           'Para pagar o pedido ' || coalesce(p.numero_pedido, p.sequencial_pedido::text)
               || ' com cartão de crédito acesse: ' || p.url_link,
           0, 'KORVA_VEN.PEDIDO', p.sequencial_pedido::text, p.codigo_empresa
      FROM korva_ven.pedido p
      JOIN korva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
      CROSS JOIN LATERAL (SELECT string_agg(e.email, ';' ORDER BY e.id_entidade_email) destinatario
                            FROM korva_ven.entidade_email e
                           WHERE e.id_entidade = c.id_entidade AND e.tipo_mail = 'FI') d
     WHERE p.sequencial_pedido = p_sequencial_pedido
       AND p.url_link IS NOT NULL AND d.destinatario IS NOT NULL
$$;
