-- Items of purchase orders: the material, the order's year and number, and
-- whether it is applied at once ('A') or stocked ('E').
CREATE TABLE korva_mat.item_compra (
    id_item_compra       numeric PRIMARY KEY,
    ano_ordem_compra     numeric NOT NULL,
    numero_ordem_compra  numeric NOT NULL,
    codigo_material      numeric NOT NULL,
    tipo_aplicacao       varchar(1)
);

CREATE INDEX item_compra_ordem ON korva_mat.item_compra (ano_ordem_compra, numero_ordem_compra);
