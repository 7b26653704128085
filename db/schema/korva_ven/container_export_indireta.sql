-- Containers of an indirect export of an order item: each names the NF-e the
-- goods came through; the item's quantity is shared among them.
CREATE TABLE korva_ven.container_export_indireta (
    id_container_export_indireta  numeric PRIMARY KEY,
    sequencial_item_pedido        numeric NOT NULL,
    numero_container              varchar(20),
    numero_re                     varchar(12),
    chave_nfe                     varchar(44)
);

CREATE INDEX container_export_indireta_item ON korva_ven.container_export_indireta (sequencial_item_pedido);
