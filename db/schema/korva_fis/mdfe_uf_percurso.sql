-- States a manifest's route crosses, in insertion order.
CREATE TABLE korva_fis.mdfe_uf_percurso (
    id_mdfe_uf_percurso numeric PRIMARY KEY,
    id_mdfe             numeric NOT NULL,
    uf                  varchar(2) NOT NULL
);
CREATE INDEX mdfe_uf_percurso_mdfe ON korva_fis.mdfe_uf_percurso (id_mdfe);
