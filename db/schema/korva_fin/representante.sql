-- Sales representatives.
CREATE TABLE korva_fin.representante (
    codigo_representante  numeric PRIMARY KEY,
    razao_social          varchar(150)
);
