-- The shares of an apportionment table, in percent of the value split.
CREATE TABLE korva_ger.tabela_rateio_item (
    id_tabela_rateio_item  numeric PRIMARY KEY,
    id_tabela_rateio       numeric NOT NULL REFERENCES korva_ger.tabela_rateio,
    codigo_empenho         numeric NOT NULL,
    codigo_objeto_custo    numeric,
    id_historico           numeric,
    percentual             numeric(9,4) NOT NULL
);

CREATE INDEX tabela_rateio_item_tabela ON korva_ger.tabela_rateio_item (id_tabela_rateio);
