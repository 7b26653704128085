-- Apportionment tables: how a cost is shared among destinations.
CREATE TABLE korva_ger.tabela_rateio (
    id_tabela_rateio  numeric PRIMARY KEY,
    descricao         varchar(100)
);
