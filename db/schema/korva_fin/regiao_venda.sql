-- Sales regions: the destination a monitored trip is sent with.
CREATE TABLE korva_fin.regiao_venda (
    sequencial_regiao_venda  numeric PRIMARY KEY,
    nome                     varchar(100)
);
