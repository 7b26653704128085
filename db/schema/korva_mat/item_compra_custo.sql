-- Cost rows of a purchase-order item bought without a request: the account
-- (commitment) and cost object its value is charged to.
CREATE TABLE korva_mat.item_compra_custo (
    id_item_compra_custo  numeric PRIMARY KEY,
    id_item_compra        numeric NOT NULL,
    codigo_empenho        varchar(30),
    codigo_objeto_custo   numeric,
    valor                 numeric(15,2)
);
CREATE INDEX item_compra_custo_item ON korva_mat.item_compra_custo (id_item_compra);
