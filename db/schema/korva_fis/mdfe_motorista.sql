-- Drivers of a manifest.
CREATE TABLE korva_fis.mdfe_motorista (
    id_mdfe_motorista numeric PRIMARY KEY,
    id_mdfe           numeric NOT NULL,
    nome              varchar(60),
    cpf               varchar(11)
);
CREATE INDEX mdfe_motorista_mdfe ON korva_fis.mdfe_motorista (id_mdfe);
