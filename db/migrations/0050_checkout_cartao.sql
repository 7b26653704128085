-- The card checkout: tokens of an API, the charging kinds it serves, the
-- pre-authorisation margin and the orders' card history.
ALTER TABLE korva_mat.integracao_api
    ADD COLUMN dominio varchar(200),
    ADD COLUMN token varchar(4000),
    ADD COLUMN validade_token timestamp(0);
ALTER TABLE korva_mat.integracao_recurso
    ADD COLUMN frequencia numeric,
    ADD COLUMN id_job numeric,
    ADD COLUMN resolve_automatico numeric(1);
ALTER TABLE korva_fin.especie_cobranca
    ADD COLUMN tipo_integracao_api numeric,
    ADD COLUMN id_integracao_api numeric;
ALTER TABLE korva_ven.parametros ADD COLUMN perc_pre_autorizacao numeric(7,2);
ALTER TABLE korva_ven.pedido ADD COLUMN perc_pre_autorizacao numeric(7,2);
ALTER TABLE korva_ven.produto ADD COLUMN peso_medio_estoque numeric(15,4);
SELECT korva.cria_esquema('pkg_pedido');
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
