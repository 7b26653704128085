-- One shipped box or batch of a sales-order item.
CREATE TABLE korva_ven.item_pedido_lote (
    id_item_pedido_lote     numeric PRIMARY KEY,
    sequencial_item_pedido  numeric NOT NULL,
    sequencial_produto      numeric,
    numero_caixa            numeric,
    data_producao           date,
    quantidade              numeric(15,4),
    peso                    numeric(15,4),
    id_lote                    numeric,
    id_lote_validade           numeric,
    id_item_prateleira         numeric,
    codigo_almoxarifado        numeric,
    data_movimentacao          timestamp(0),
    data_devolucao             timestamp(0),
    peso_embalagem             numeric(15,4),
    distribuido                numeric(1),
    liberado                   numeric(1),
    sequencial_conta_corrente  numeric,
    conta_corrente_cancelada   numeric,
    id_item_recepcao_produto   numeric,
    id_item_saida_produto      numeric,
    usuario_criacao            varchar(60),
    -- The row's version: one more at every change (trigger <table>_versao),
    -- with the session and user that made it; a save checks it against the
    -- version it read (korva.confere_versao).
    versao_registro               bigint NOT NULL DEFAULT 0,
    sessao_versao                 varchar(40),
    base_versao_sessao            bigint,
    usuario_versao                varchar(60),
    -- The batch's whole tare, when weighed.
    tara_total                    numeric(15,4)
);

CREATE INDEX item_pedido_lote_item ON korva_ven.item_pedido_lote (sequencial_item_pedido);
CREATE SEQUENCE korva_ven.sq_item_pedido_lote;
