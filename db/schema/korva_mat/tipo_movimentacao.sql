-- Kinds of stock movement (CLASSIFICACAO 'R': reclassification).
CREATE TABLE korva_mat.tipo_movimentacao (
    id_tipo_movimentacao  numeric PRIMARY KEY,
    descricao             varchar(100),
    classificacao         varchar(1)
);
