-- A return of goods of a sales order: the order, the invoice it came back on,
-- the reason and the kind ('D', 'Q', 'R', 'B', 'O'), and for a rebate on
-- another sale that order.
CREATE TABLE korva_ven.devolucao_pedido (
    id_devolucao_pedido             numeric PRIMARY KEY,
    sequencial_pedido               numeric NOT NULL,
    sequencial_nota_saida           numeric,
    codigo_motivo_devolucao         numeric,
    tipo_devolucao                  varchar(1),
    sequencial_pedido_abatimento    numeric,
    usuario                         varchar(30),
    data_devolucao                  timestamp(0)
);

CREATE INDEX devolucao_pedido_pedido ON korva_ven.devolucao_pedido (sequencial_pedido);
CREATE SEQUENCE korva_ven.sq_devolucao_pedido;
