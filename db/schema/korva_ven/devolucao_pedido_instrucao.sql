-- The collection instructions a goods return gave (pkg_devolucao_pedido.relaciona_instrucao).
-- The instructions window removes a link with its instruction.
CREATE TABLE korva_ven.devolucao_pedido_instrucao (
    id_devolucao_pedido           numeric NOT NULL,
    sequencial_instrucao_receber  numeric NOT NULL,
    PRIMARY KEY (id_devolucao_pedido, sequencial_instrucao_receber)
);

CREATE INDEX devolucao_pedido_instrucao_instrucao
    ON korva_ven.devolucao_pedido_instrucao (sequencial_instrucao_receber);
