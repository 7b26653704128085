-- Brands of fixed assets; the clerk types CODIGO_MARCA_BEM.
CREATE TABLE korva_fis.marca_bem (
    id_marca_bem      numeric PRIMARY KEY,
    codigo_marca_bem  varchar(20) NOT NULL UNIQUE,
    descricao         varchar(100)
);
