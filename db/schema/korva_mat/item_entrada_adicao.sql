-- Import additions of an incoming item.
CREATE TABLE korva_mat.item_entrada_adicao (
    id_item_entrada_adicao  numeric PRIMARY KEY,
    sequencial_item_entrada  numeric NOT NULL
);

CREATE INDEX item_entrada_adicao_item ON korva_mat.item_entrada_adicao (sequencial_item_entrada);
