-- Products the till sells, with their fiscal classification.
CREATE TABLE korva_pdv.produto (
    sequencial_produto            numeric PRIMARY KEY,
    codigo_produto                varchar(20),
    descricao                     varchar(120),
    unidade                       varchar(6),
    id_classificacao_fiscal       numeric
);
