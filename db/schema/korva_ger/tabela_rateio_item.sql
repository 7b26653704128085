-- The shares of an apportionment table.
CREATE TABLE korva_ger.tabela_rateio_item (
    id_tabela_rateio     numeric NOT NULL REFERENCES korva_ger.tabela_rateio,
    codigo_empenho       varchar(30) NOT NULL,
    codigo_objeto_custo  numeric,
    codigo_conta_contabil numeric,
    percentual           numeric(9,4) NOT NULL
);
