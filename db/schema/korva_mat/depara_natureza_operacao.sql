-- The entry CFOP an import took for a supplier's CFOP, per entry category.
CREATE TABLE korva_mat.depara_natureza_operacao (
    sequencial_categoria_entrada   numeric NOT NULL,
    codigo_natureza_operacao_de    varchar(4) NOT NULL,
    codigo_natureza_operacao_para  varchar(4),
    id_depara_natureza_operacao  numeric,
    PRIMARY KEY (sequencial_categoria_entrada, codigo_natureza_operacao_de)
);
CREATE SEQUENCE korva_mat.sq_depara_natureza_operacao;
