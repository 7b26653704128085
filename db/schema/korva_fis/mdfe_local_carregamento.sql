-- Loading municipalities of a manifest (korva_fin.cidade).
CREATE TABLE korva_fis.mdfe_local_carregamento (
    id_mdfe_local_carregamento numeric PRIMARY KEY,
    id_mdfe                    numeric NOT NULL,
    id_cidade                  numeric NOT NULL
);
CREATE INDEX mdfe_local_carregamento_mdfe ON korva_fis.mdfe_local_carregamento (id_mdfe);
