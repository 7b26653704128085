-- The financial products each bank offers.
CREATE TABLE korva_fin.banco_produto_financeiro (
    id_banco_produto_financeiro  numeric PRIMARY KEY,
    id_produto_financeiro        numeric NOT NULL REFERENCES korva_fin.produto_financeiro (id_produto_financeiro),
    codigo_banco                 numeric NOT NULL,
    UNIQUE (codigo_banco, id_produto_financeiro)
);

CREATE SEQUENCE korva_fin.sq_banco_produto_financeiro;
