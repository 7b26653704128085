-- The destinations of an apportionment table and their percentage shares.
CREATE TABLE korva_ger.tabela_rateio_item (
    id_tabela_rateio_item  numeric PRIMARY KEY,
    id_tabela_rateio       numeric NOT NULL REFERENCES korva_ger.tabela_rateio,
    codigo_empenho         varchar(30),
    codigo_objeto_custo    numeric,
    percentual             numeric(9,4) NOT NULL
);
