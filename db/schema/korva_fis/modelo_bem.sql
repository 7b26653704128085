-- Models of fixed assets, each of one brand; a model code is looked up
-- within its brand.
CREATE TABLE korva_fis.modelo_bem (
    id_modelo_bem      numeric PRIMARY KEY,
    codigo_modelo_bem  varchar(20) NOT NULL,
    id_marca_bem       numeric NOT NULL REFERENCES korva_fis.marca_bem (id_marca_bem),
    descricao          varchar(100),
    UNIQUE (id_marca_bem, codigo_modelo_bem)
);
