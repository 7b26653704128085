-- Groups of species (the kind of protein reported for traceability).
CREATE TABLE korva_pec.grupo_especie (
    id_grupo_especie  numeric PRIMARY KEY,
    descricao         varchar(100)
);
