-- Asset categories; CALCULAR_DEPRECIACAO 1: assets of the category depreciate
-- at TAXA_DEPRECIACAO percent a year.
CREATE TABLE korva_fis.categoria (
    id_categoria          numeric PRIMARY KEY,
    descricao             varchar(100),
    calcular_depreciacao  numeric(1),
    taxa_depreciacao      numeric(9,4),
    vida_util             numeric(9,4)
);
