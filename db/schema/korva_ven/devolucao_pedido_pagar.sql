-- The title payable launched for a return (the customer paid back).
CREATE TABLE korva_ven.devolucao_pedido_pagar (
    id_devolucao_pedido_pagar  numeric PRIMARY KEY,
    id_devolucao_pedido        numeric REFERENCES korva_ven.devolucao_pedido (id_devolucao_pedido),
    sequencial_titulo_pagar    numeric
);

CREATE SEQUENCE korva_ven.sq_devolucao_pedido_pagar;
