-- Users allowed to a restricted entry category.
CREATE TABLE korva_mat.categoria_entrada_usuario (
    sequencial_categoria_entrada  numeric NOT NULL,
    usuario                       varchar(60) NOT NULL
);
