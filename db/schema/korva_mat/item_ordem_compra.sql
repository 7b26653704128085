-- Items of a purchase order: ordered and delivered quantity, agreed unit value.
CREATE TABLE korva_mat.item_ordem_compra (
    sequencial_item_ordem_compra  numeric PRIMARY KEY,
    sequencial_ordem_compra       numeric NOT NULL,
    codigo_material               numeric NOT NULL,
    quantidade                    numeric(15,4),
    quantidade_entregue           numeric(15,4) DEFAULT 0,
    valor_unitario                numeric(20,7)
);

CREATE INDEX item_ordem_compra_ordem ON korva_mat.item_ordem_compra (sequencial_ordem_compra);
