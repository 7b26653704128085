-- The ICMS situation an import took for the document's, per entry category.
CREATE TABLE korva_mat.depara_situacao_tributaria (
    sequencial_categoria_entrada  numeric NOT NULL,
    codigo_st_de                  varchar(3) NOT NULL,
    codigo_st_para                varchar(3),
    id_depara_st  numeric,
    PRIMARY KEY (sequencial_categoria_entrada, codigo_st_de)
);
CREATE SEQUENCE korva_mat.sq_depara_situacao_tributaria;
