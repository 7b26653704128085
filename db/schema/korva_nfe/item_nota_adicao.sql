-- Additions of an item's import declaration.
CREATE TABLE korva_nfe.item_nota_adicao (
    id_item_nota_di    numeric NOT NULL,
    numero_adicao      numeric(3) NOT NULL,
    sequencial         numeric(3) NOT NULL,
    codigo_fabricante  varchar(60),
    PRIMARY KEY (id_item_nota_di, numero_adicao, sequencial)
);
