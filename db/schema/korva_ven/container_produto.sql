-- Products loaded in the containers of an order (export shipments).
CREATE TABLE korva_ven.container_produto (
    id_container_produto  numeric PRIMARY KEY,
    sequencial_pedido     numeric NOT NULL,
    sequencial_produto    numeric NOT NULL,
    numero_container      varchar(20),
    -- Drawback act and export registration of what the container carries.
    drawback              varchar(20),
    numero_re             varchar(12)
);

CREATE INDEX container_produto_pedido ON korva_ven.container_produto (sequencial_pedido, sequencial_produto);
