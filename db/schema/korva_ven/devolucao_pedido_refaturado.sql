-- The order that invoices again the goods of a return.
CREATE TABLE korva_ven.devolucao_pedido_refaturado (
    id_devolucao_pedido_refaturado  numeric PRIMARY KEY,
    id_devolucao_pedido             numeric,
    sequencial_pedido               numeric
);

CREATE INDEX devolucao_pedido_refaturado_pedido ON korva_ven.devolucao_pedido_refaturado (sequencial_pedido);
CREATE SEQUENCE korva_ven.sq_devolucao_pedido_refaturado;
