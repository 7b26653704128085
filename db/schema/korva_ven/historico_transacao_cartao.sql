-- What the card checkout said of an order: links made and cancelled
-- (OPERACAO A/C), payments read (F/P), captures (V). STATUS is the payment
-- code (2 paid, 7 authorised, ...); VALOR in currency units.
CREATE TABLE korva_ven.historico_transacao_cartao (
    id_historico_transacao_cartao  numeric PRIMARY KEY,
    sequencial_pedido              numeric NOT NULL,
    operacao                       varchar(1),
    data                           timestamp(0),
    data_evento                    timestamp(0),
    vigencia_autorizacao           timestamp(0),
    valor                          numeric(15,2),
    status                         numeric(2),
    bandeira                       varchar(30),
    codigo_autorizacao             varchar(60),
    link_preautorizacao            varchar(500)
);

CREATE INDEX historico_transacao_cartao_pedido ON korva_ven.historico_transacao_cartao (sequencial_pedido);
CREATE SEQUENCE korva_ven.sq_historico_transacao_cartao;
