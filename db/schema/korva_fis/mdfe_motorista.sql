-- Drivers of a manifest (the first ones typed with it, later ones included
-- by the driver event, which also records the employee's entity).
CREATE TABLE korva_fis.mdfe_motorista (
    id_mdfe_motorista numeric PRIMARY KEY,
    id_mdfe           numeric NOT NULL,
    nome              varchar(60),
    cpf               varchar(11),
    id_entidade       numeric
);
CREATE INDEX mdfe_motorista_mdfe ON korva_fis.mdfe_motorista (id_mdfe);

CREATE SEQUENCE korva_fis.sq_mdfe_motorista;
