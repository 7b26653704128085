-- Similar products: PRODUTO_SUBSTITUIDO may be shipped for SEQUENCIAL_PRODUTO.
CREATE TABLE korva_ven.grupo_produto (
    id_grupo_produto     numeric PRIMARY KEY,
    sequencial_produto   numeric NOT NULL,
    produto_substituido  numeric NOT NULL
);

CREATE INDEX grupo_produto_produto ON korva_ven.grupo_produto (sequencial_produto);
CREATE INDEX grupo_produto_substituido ON korva_ven.grupo_produto (produto_substituido);
