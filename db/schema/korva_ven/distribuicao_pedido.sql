-- An order distribution: orders invoiced together through a main order.
CREATE TABLE korva_ven.distribuicao_pedido (
    id_distribuicao_pedido  numeric PRIMARY KEY,
    sequencial_pedido       numeric
);
