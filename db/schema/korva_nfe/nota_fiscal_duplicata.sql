-- Instalments of an NF-e's billing.
CREATE TABLE korva_nfe.nota_fiscal_duplicata (
    id_nota_fiscal   numeric NOT NULL,
    numero           varchar(60) NOT NULL,
    data_vencimento  date,
    valor            numeric(15,2),
    PRIMARY KEY (id_nota_fiscal, numero)
);
