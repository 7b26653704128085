-- Cattle species and the group (protein kind) each belongs to.
CREATE TABLE korva_pec.especie_gado (
    id_especie_gado   numeric PRIMARY KEY,
    id_grupo_especie  numeric,
    descricao         varchar(100)
);
