-- Warehouses of a company.
CREATE TABLE korva_mat.almoxarifado (
    codigo_almoxarifado  numeric PRIMARY KEY,
    nome                 varchar(50),
    codigo_empresa       numeric
);
