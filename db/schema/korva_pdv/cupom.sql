-- Point-of-sale coupons (NFC-e) of a company, with the order category of the sale.
CREATE TABLE korva_pdv.cupom (
    id_cupom                     numeric PRIMARY KEY,
    codigo_empresa               numeric NOT NULL,
    sequencial_categoria_pedido  numeric,
    chave_acesso                 varchar(44)
);
