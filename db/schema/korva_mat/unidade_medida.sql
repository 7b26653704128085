-- Units of measure.
CREATE TABLE korva_mat.unidade_medida (
    codigo_unidade_medida  varchar(6) PRIMARY KEY,
    descricao              varchar(60)
);
