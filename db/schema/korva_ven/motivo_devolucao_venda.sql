-- Reasons of sales returns; QUEBRA_PESO 1: a loss of weight in transit.
CREATE TABLE korva_ven.motivo_devolucao_venda (
    codigo_motivo_devolucao_venda  numeric PRIMARY KEY,
    descricao                      varchar(100),
    quebra_peso                    numeric(1) DEFAULT 0
);
