-- The database users of a special approval level of purchase orders.
CREATE TABLE korva_mat.usuario_alcada_especial (
    sequencial_alcada_especial  numeric NOT NULL,
    usuario                     varchar(60) NOT NULL,
    PRIMARY KEY (sequencial_alcada_especial, usuario)
);
