-- Point-of-sale sales.
CREATE TABLE korva_fin.venda_pdv (
    id_venda_pdv          numeric PRIMARY KEY,
    id_propriedade_rural  numeric
);
