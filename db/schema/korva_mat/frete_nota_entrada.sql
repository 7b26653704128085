-- Invoices whose freight a freight invoice (sequencial_nota_frete) pays.
CREATE TABLE korva_mat.frete_nota_entrada (
    sequencial_frete_nota_entrada  numeric PRIMARY KEY,
    sequencial_nota_frete          numeric NOT NULL,
    sequencial_nota_entrada        numeric
);
CREATE INDEX frete_nota_entrada_frete ON korva_mat.frete_nota_entrada (sequencial_nota_frete);
CREATE SEQUENCE korva_mat.sq_frete_nota_entrada;
