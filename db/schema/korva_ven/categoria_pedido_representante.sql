-- The order categories of an agent.
CREATE TABLE korva_ven.categoria_pedido_representante (
    sequencial_categoria_pedido  numeric NOT NULL,
    codigo_representante         numeric NOT NULL,
    PRIMARY KEY (sequencial_categoria_pedido, codigo_representante)
);
