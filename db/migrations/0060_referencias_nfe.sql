-- The documents an NF-e refers to: the invoice a complement or return
-- refers to, fiscal-printer coupons and point-of-sale coupons.
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN id_nota_fiscal_referenciada numeric;

CREATE TABLE korva_nfe.nota_fiscal_ref_ecf (
    id_nota_fiscal  numeric NOT NULL,
    sequencia       numeric(3) NOT NULL,
    modelo          varchar(2) NOT NULL,
    numero_ecf      numeric(3) NOT NULL,
    numero_coo      numeric(6) NOT NULL,
    PRIMARY KEY (id_nota_fiscal, sequencia)
);

CREATE TABLE korva_nfe.nota_fiscal_cupom (
    id_nota_fiscal  numeric NOT NULL,
    id_cupom        numeric NOT NULL,
    PRIMARY KEY (id_nota_fiscal, id_cupom)
);
