-- Cities.
CREATE TABLE korva_fin.cidade (
    id_cidade  numeric PRIMARY KEY,
    descricao  varchar(100),
    uf         varchar(2),
    -- The IBGE municipality code documents carry (CT-e origin and destination).
    codigo_municipio_ibge  varchar(7),
    latitude                varchar(20),
    longitude               varchar(20)
);
