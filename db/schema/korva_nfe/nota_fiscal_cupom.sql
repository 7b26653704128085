-- Point-of-sale coupons an NF-e covers.
CREATE TABLE korva_nfe.nota_fiscal_cupom (
    id_nota_fiscal  numeric NOT NULL,
    id_cupom        numeric NOT NULL,
    PRIMARY KEY (id_nota_fiscal, id_cupom)
);
