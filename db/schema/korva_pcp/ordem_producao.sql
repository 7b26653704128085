-- Production orders of a production table: the product made and where it goes.
CREATE TABLE korva_pcp.ordem_producao (
    id_ordem_producao    numeric PRIMARY KEY,
    id_tabela_pcp        numeric NOT NULL,
    sequencial_produto   numeric,
    codigo_almoxarifado  numeric,
    -- Slaughter date and inspection number of what the order deboned.
    data_abate           date,
    sif                  varchar(20)
);

CREATE INDEX ordem_producao_tabela ON korva_pcp.ordem_producao (id_tabela_pcp);
