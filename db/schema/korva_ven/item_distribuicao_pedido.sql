-- The orders of a distribution.
CREATE TABLE korva_ven.item_distribuicao_pedido (
    id_item_distribuicao_pedido  numeric PRIMARY KEY,
    id_distribuicao_pedido       numeric REFERENCES korva_ven.distribuicao_pedido (id_distribuicao_pedido),
    sequencial_pedido            numeric
);

CREATE INDEX item_distribuicao_pedido_pedido ON korva_ven.item_distribuicao_pedido (sequencial_pedido);
