-- Import additions of an incoming item.
CREATE TABLE korva_mat.item_entrada_adicao (
    id_item_entrada_adicao  numeric PRIMARY KEY,
    sequencial_item_entrada  numeric NOT NULL,
    numero_adicao                  varchar(3),
    codigo_fabricante              numeric,
    desconto                       numeric(15,2)
);

CREATE INDEX item_entrada_adicao_item ON korva_mat.item_entrada_adicao (sequencial_item_entrada);

CREATE SEQUENCE korva_mat.sq_item_entrada_adicao;
