-- Categories of loose outgoing invoices; NOTA_COMPLEMENTO 1: the invoice
-- complements the values of an earlier one.
CREATE TABLE korva_mat.categoria_nota_saida (
    sequencial_categoria_saida numeric PRIMARY KEY,
    descricao                  varchar(100),
    nota_complemento           numeric(1) DEFAULT 0
);
