-- Orders.
CREATE TABLE korva_ven.pedido (
    sequencial_pedido  numeric PRIMARY KEY
);
