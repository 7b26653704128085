-- Seals of a manifest.
CREATE TABLE korva_fis.mdfe_lacre (
    id_mdfe_lacre numeric PRIMARY KEY,
    id_mdfe       numeric NOT NULL,
    numero_lacre  varchar(20) NOT NULL
);
CREATE INDEX mdfe_lacre_mdfe ON korva_fis.mdfe_lacre (id_mdfe);
