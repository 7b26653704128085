-- One shipped box or batch of a sales-order item.
CREATE TABLE korva_ven.item_pedido_lote (
    id_item_pedido_lote     numeric PRIMARY KEY,
    sequencial_item_pedido  numeric NOT NULL,
    sequencial_produto      numeric,
    numero_caixa            numeric,
    data_producao           date,
    quantidade              numeric(15,4),
    peso                    numeric(15,4)
);

CREATE INDEX item_pedido_lote_item ON korva_ven.item_pedido_lote (sequencial_item_pedido);
