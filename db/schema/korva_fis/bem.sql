-- Fixed assets.
CREATE TABLE korva_fis.bem (
    id_bem          numeric PRIMARY KEY,
    codigo_bem      numeric,
    descricao       varchar(150),
    codigo_empresa  numeric
);
