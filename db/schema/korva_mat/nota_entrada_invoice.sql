-- Export invoices whose expenses an incoming invoice carries.
CREATE TABLE korva_mat.nota_entrada_invoice (
    id_nota_entrada_invoice  numeric PRIMARY KEY,
    sequencial_nota_entrada  numeric NOT NULL,
    id_invoice               numeric,
    valor                    numeric(15,2)
);
CREATE INDEX nota_entrada_invoice_nota ON korva_mat.nota_entrada_invoice (sequencial_nota_entrada);
CREATE SEQUENCE korva_mat.sq_nota_entrada_invoice;
