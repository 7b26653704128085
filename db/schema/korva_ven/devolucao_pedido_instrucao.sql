-- The collection instructions a goods return gave (pkg_devolucao_pedido.relaciona_instrucao).
-- Removing the instruction removes its link.
CREATE TABLE korva_ven.devolucao_pedido_instrucao (
    id_devolucao_pedido           numeric NOT NULL,
    sequencial_instrucao_receber  numeric NOT NULL
        REFERENCES korva_fin.instrucao_titulo (sequencial_instrucao_receber) ON DELETE CASCADE,
    PRIMARY KEY (id_devolucao_pedido, sequencial_instrucao_receber)
);

CREATE INDEX devolucao_pedido_instrucao_instrucao
    ON korva_ven.devolucao_pedido_instrucao (sequencial_instrucao_receber);
