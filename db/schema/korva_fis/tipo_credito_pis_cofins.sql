-- PIS/COFINS credit types.
CREATE TABLE korva_fis.tipo_credito_pis_cofins (
    codigo_credito  numeric PRIMARY KEY,
    descricao       varchar(200)
);
