-- Incoming invoices a cattle settlement covers.
CREATE TABLE korva_pec.acerto_nota_fiscal (
    id_acerto                numeric NOT NULL,
    sequencial_nota_entrada  numeric NOT NULL,
    PRIMARY KEY (id_acerto, sequencial_nota_entrada)
);
