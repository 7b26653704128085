-- Goods-return invoices.
CREATE TABLE korva_mat.nota_devolucao (
    sequencial_nota_devolucao  numeric PRIMARY KEY,
    numero_nota                varchar(20),
    -- The outgoing note that returns the goods.
    sequencial_nota_saida      numeric
);
