-- Cargo insurers.
CREATE TABLE korva_fis.seguradora (
    id_seguradora  numeric PRIMARY KEY,
    nome           varchar(60)
);
