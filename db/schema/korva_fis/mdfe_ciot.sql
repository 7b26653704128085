-- CIOT codes of a manifest and who is responsible for each.
CREATE TABLE korva_fis.mdfe_ciot (
    id_mdfe_ciot          numeric PRIMARY KEY,
    id_mdfe               numeric NOT NULL,
    registro_ciot         varchar(12),
    cnpj_responsavel_ciot varchar(18)
);
CREATE INDEX mdfe_ciot_mdfe ON korva_fis.mdfe_ciot (id_mdfe);
