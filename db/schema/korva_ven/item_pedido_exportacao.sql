-- Export data of an order item: export registration, the NF-e the goods
-- came through for an indirect export, the quantity and the drawback act.
CREATE TABLE korva_ven.item_pedido_exportacao (
    sequencial_item_pedido  numeric NOT NULL,
    sequencia               numeric(3) NOT NULL,
    numero_re               varchar(12),
    chave_nfe               varchar(44),
    quantidade              numeric(15,4),
    numero_drawback         varchar(20),
    PRIMARY KEY (sequencial_item_pedido, sequencia)
);
