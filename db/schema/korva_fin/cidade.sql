-- Cities.
CREATE TABLE korva_fin.cidade (
    id_cidade  numeric PRIMARY KEY,
    descricao  varchar(100),
    uf         varchar(2)
);
