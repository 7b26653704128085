-- A bank return file; collection instructions point to the one that answered them.
CREATE TABLE korva_fin.retorno (
    sequencial_retorno  numeric PRIMARY KEY,
    data                timestamp(0)
);
