-- The order categories of a customer.
CREATE TABLE korva_ven.categoria_pedido_cliente (
    sequencial_categoria_pedido  numeric NOT NULL,
    codigo_cliente               numeric NOT NULL,
    PRIMARY KEY (sequencial_categoria_pedido, codigo_cliente)
);
