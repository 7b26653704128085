-- Carcass finish classes.
CREATE TABLE korva_pec.qualidade_carcaca (
    id_qualidade_carcaca  numeric PRIMARY KEY,
    descricao             varchar(100)
);
