-- Documents an NF-e refers to (returns, complements): their access keys.
CREATE TABLE korva_nfe.nota_fiscal_referencia (
    id_nota_fiscal      numeric NOT NULL,
    sequencia           numeric(3) NOT NULL,
    chave_referenciada  varchar(44) NOT NULL,
    PRIMARY KEY (id_nota_fiscal, sequencia)
);
