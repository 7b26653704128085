-- Registration numbers of a manifest's insurance.
CREATE TABLE korva_fis.mdfe_seguro_averbacao (
    id_mdfe_seguro_averbacao numeric PRIMARY KEY,
    id_mdfe_seguro           numeric NOT NULL,
    numero_averbacao         varchar(40)
);
CREATE INDEX mdfe_seguro_averbacao_seguro ON korva_fis.mdfe_seguro_averbacao (id_mdfe_seguro);
