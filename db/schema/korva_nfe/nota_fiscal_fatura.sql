-- The billing of an NF-e; its instalments in nota_fiscal_duplicata.
CREATE TABLE korva_nfe.nota_fiscal_fatura (
    id_nota_fiscal  numeric PRIMARY KEY,
    numero_fatura   varchar(60),
    valor_original  numeric(15,2),
    valor_desconto  numeric(15,2),
    valor_liquido   numeric(15,2)
);
