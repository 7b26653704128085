-- The users allowed to print a real second copy of a freight letter.
CREATE TABLE korva_fis.parametros_usuario_2via (
    usuario  varchar(30) PRIMARY KEY
);
