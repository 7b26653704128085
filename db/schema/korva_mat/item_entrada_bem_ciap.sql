-- CIAP instalments of an incoming item's asset.
CREATE TABLE korva_mat.item_entrada_bem_ciap (
    id_item_entrada_bem_ciap  numeric PRIMARY KEY,
    sequencial_item_entrada  numeric NOT NULL,
    numero_parcela                 numeric,
    valor                          numeric(20,7)
);

CREATE INDEX item_entrada_bem_ciap_item ON korva_mat.item_entrada_bem_ciap (sequencial_item_entrada);

CREATE SEQUENCE korva_mat.sq_item_entrada_bem_ciap;
