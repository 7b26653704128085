-- Price indexes (currencies).
CREATE TABLE korva_fin.indice (
    codigo_indice  numeric PRIMARY KEY,
    descricao      varchar(60)
);
