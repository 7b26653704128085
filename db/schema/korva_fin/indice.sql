-- Price indexes (currencies).
CREATE TABLE korva_fin.indice (
    codigo_indice  numeric PRIMARY KEY,
    descricao      varchar(60),
    -- Display mask of amounts and the currency sign.
    mascara        varchar(30),
    cifra          varchar(5)
);
