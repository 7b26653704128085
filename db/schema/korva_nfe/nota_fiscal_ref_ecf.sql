-- Tax coupons of a fiscal printer an NF-e covers (model 2B, 2C or 2D).
CREATE TABLE korva_nfe.nota_fiscal_ref_ecf (
    id_nota_fiscal  numeric NOT NULL,
    sequencia       numeric(3) NOT NULL,
    modelo          varchar(2) NOT NULL,
    numero_ecf      numeric(3) NOT NULL,
    numero_coo      numeric(6) NOT NULL,
    PRIMARY KEY (id_nota_fiscal, sequencia)
);
