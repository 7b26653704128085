-- Apportionment tables: a ready split of an amount by commitment and cost object.
CREATE TABLE korva_ger.tabela_rateio (
    id_tabela_rateio  numeric PRIMARY KEY,
    descricao         varchar(100)
);
