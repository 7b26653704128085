-- Sales orders.
CREATE TABLE korva_ven.ordem_venda (
    id_ordem_venda  numeric PRIMARY KEY,
    descricao       varchar(200),
    codigo_empresa  numeric
);
