-- Brands, models and places of fixed assets.

CREATE TABLE IF NOT EXISTS korva_fis.marca_bem (
    id_marca_bem      numeric PRIMARY KEY,
    codigo_marca_bem  varchar(20) NOT NULL UNIQUE,
    descricao         varchar(100)
);

CREATE TABLE IF NOT EXISTS korva_fis.modelo_bem (
    id_modelo_bem      numeric PRIMARY KEY,
    codigo_modelo_bem  varchar(20) NOT NULL,
    id_marca_bem       numeric NOT NULL REFERENCES korva_fis.marca_bem (id_marca_bem),
    descricao          varchar(100),
    UNIQUE (id_marca_bem, codigo_modelo_bem)
);

CREATE TABLE IF NOT EXISTS korva_fis.local (
    id_local             numeric PRIMARY KEY,
    descricao            varchar(100),
    codigo_objeto_custo  numeric
);
