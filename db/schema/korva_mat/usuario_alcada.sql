-- The database users of an ordinary approval level of purchase orders.
CREATE TABLE korva_mat.usuario_alcada (
    sequencial_alcada  numeric NOT NULL,
    usuario            varchar(60) NOT NULL,
    PRIMARY KEY (sequencial_alcada, usuario)
);
