-- The IPI situation an import took for the document's (three digits), per
-- entry category.
CREATE TABLE korva_mat.depara_situacao_tributaria_ipi (
    sequencial_categoria_entrada  numeric NOT NULL,
    codigo_situacao_ipi_de        varchar(3) NOT NULL,
    codigo_situacao_ipi_para      varchar(3),
    id_depara_st_ipi  numeric,
    PRIMARY KEY (sequencial_categoria_entrada, codigo_situacao_ipi_de)
);
CREATE SEQUENCE korva_mat.sq_depara_st_ipi;
