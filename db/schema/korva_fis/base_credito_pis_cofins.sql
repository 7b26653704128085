-- PIS/COFINS credit bases.
CREATE TABLE korva_fis.base_credito_pis_cofins (
    codigo_credito  numeric PRIMARY KEY,
    descricao       varchar(200)
);
