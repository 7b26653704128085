-- Countries.
CREATE TABLE korva_fis.pais (
    codigo_pais  numeric PRIMARY KEY,
    nome         varchar(60)
);
