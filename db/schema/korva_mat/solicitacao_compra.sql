-- Purchase requests behind the items of purchase orders: TIPO 2 is a request
-- for direct application; the warehouse the goods go to.
CREATE TABLE korva_mat.solicitacao_compra (
    id_solicitacao_compra  numeric PRIMARY KEY,
    id_item_compra         numeric,
    tipo                   numeric(1),
    codigo_almoxarifado    numeric
);

CREATE INDEX solicitacao_compra_item ON korva_mat.solicitacao_compra (id_item_compra);
