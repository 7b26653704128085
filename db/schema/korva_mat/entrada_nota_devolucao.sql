-- Incoming invoices linked to a return note.
CREATE TABLE korva_mat.entrada_nota_devolucao (
    sequencial_nota_entrada    numeric NOT NULL,
    sequencial_nota_devolucao  numeric NOT NULL,
    PRIMARY KEY (sequencial_nota_entrada, sequencial_nota_devolucao)
);
