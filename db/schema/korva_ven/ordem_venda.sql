-- Sales orders.
CREATE TABLE korva_ven.ordem_venda (
    id_ordem_venda  numeric PRIMARY KEY,
    descricao       varchar(200),
    numero_ordem_venda  varchar(30),
    codigo_empresa  numeric,
    numero_referencia_frigorifico  varchar(30),
    numero_referencia_cliente      varchar(30)
);
