-- Order categories; REMESSA_ARMAZENAGEM 1: the orders are storage remittances.
CREATE TABLE korva_ven.categoria_pedido (
    sequencial_categoria_pedido  numeric PRIMARY KEY,
    descricao                    varchar(100),
    remessa_armazenagem          numeric(1)
);
