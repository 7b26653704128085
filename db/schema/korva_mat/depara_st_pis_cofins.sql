-- The PIS/COFINS situation an import took for the document's, per entry
-- category.
CREATE TABLE korva_mat.depara_st_pis_cofins (
    sequencial_categoria_entrada  numeric NOT NULL,
    codigo_st_pis_cofins_de       varchar(2) NOT NULL,
    codigo_st_pis_cofins_para     varchar(2),
    id_depara_st_pis_cofins       numeric,
    PRIMARY KEY (sequencial_categoria_entrada, codigo_st_pis_cofins_de)
);
CREATE SEQUENCE korva_mat.sq_depara_st_pis_cofins;
