-- Batches taken in by an item of a production table.
CREATE TABLE korva_pcp.lote_entrada (
    id_lote_entrada      numeric PRIMARY KEY,
    id_item_tabela_pcp   numeric NOT NULL,
    sequencial_produto   numeric,
    peso                 numeric(15,4),
    codigo_almoxarifado  numeric,
    numero_caixa         numeric,
    codigo_sif           varchar(20)
);

CREATE INDEX lote_entrada_item ON korva_pcp.lote_entrada (id_item_tabela_pcp);
