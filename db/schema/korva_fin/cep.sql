-- Postal codes and their city.
CREATE TABLE korva_fin.cep (
    cep            varchar(9) PRIMARY KEY,
    codigo_cidade  numeric
);
