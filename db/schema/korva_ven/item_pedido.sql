-- Order items.
CREATE TABLE korva_ven.item_pedido (
    sequencial_item_pedido  numeric PRIMARY KEY,
    sequencial_pedido       numeric,
    desconto_contratual     numeric(15,2),
    sequencial_produto      numeric
);
