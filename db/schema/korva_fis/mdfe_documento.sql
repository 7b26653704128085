-- The CT-e an MDF-e carries.
CREATE TABLE korva_fis.mdfe_documento (
    id_mdfe_documento  numeric PRIMARY KEY,
    id_mdfe            numeric NOT NULL,
    id_cte             numeric
);

CREATE INDEX mdfe_documento_cte ON korva_fis.mdfe_documento (id_cte);
