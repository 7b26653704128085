-- Bar codes of a product per company; PADRAO '13' is its EAN-13.
CREATE TABLE korva_ven.produto_ean (
    id_produto_ean      numeric PRIMARY KEY,
    sequencial_produto  numeric NOT NULL,
    codigo_empresa      numeric,
    codigo_ean          varchar(20),
    padrao              varchar(2)
);

CREATE INDEX produto_ean_produto ON korva_ven.produto_ean (sequencial_produto, codigo_empresa);
