-- Apportionment tables: a named split of a value over commitments and cost objects.
CREATE TABLE korva_ger.tabela_rateio (
    id_tabela_rateio  numeric PRIMARY KEY,
    descricao         varchar(150)
);
