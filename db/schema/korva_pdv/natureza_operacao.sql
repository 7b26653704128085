-- Natures of operation (CFOP) of the coupon items.
CREATE TABLE korva_pdv.natureza_operacao (
    codigo_natureza_operacao   varchar(5) PRIMARY KEY,
    descricao                  varchar(100)
);
