-- Electronic cargo manifests (MDF-e) of a company.
CREATE TABLE korva_fis.mdfe (
    id_mdfe                  numeric PRIMARY KEY,
    codigo_empresa           numeric NOT NULL,
    -- The document model; 58 when empty.
    modelo_codigo_documento  varchar(2),
    situacao_mdfe            varchar(1)
);
