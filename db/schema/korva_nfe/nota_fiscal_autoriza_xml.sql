-- Parties allowed to fetch an NF-e's XML.
CREATE TABLE korva_nfe.nota_fiscal_autoriza_xml (
    id_nota_fiscal  numeric NOT NULL,
    id_entidade     numeric NOT NULL,
    PRIMARY KEY (id_nota_fiscal, id_entidade)
);
