-- Fixed assets raised by an incoming item.
CREATE TABLE korva_mat.item_entrada_bem (
    id_item_entrada_bem  numeric PRIMARY KEY,
    sequencial_item_entrada  numeric NOT NULL,
    id_bem                         numeric,
    numero_serie                   varchar(60),
    numero_placa_registro          varchar(30)
);

CREATE INDEX item_entrada_bem_item ON korva_mat.item_entrada_bem (sequencial_item_entrada);

CREATE SEQUENCE korva_mat.sq_item_entrada_bem;
