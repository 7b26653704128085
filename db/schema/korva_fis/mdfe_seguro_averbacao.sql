-- The registration numbers an MDF-e insurance declares.
CREATE TABLE korva_fis.mdfe_seguro_averbacao (
    id_mdfe_seguro_averbacao  numeric PRIMARY KEY,
    id_mdfe_seguro            numeric NOT NULL,
    numero_averbacao          varchar(60)
);

CREATE INDEX mdfe_seguro_averbacao_seguro ON korva_fis.mdfe_seguro_averbacao (id_mdfe_seguro);

CREATE SEQUENCE korva_fis.sq_mdfe_seguro_averbacao;
