-- Users of the suite: the numeric id of a database login.
CREATE TABLE korva.usuario (
    codigo_usuario  numeric PRIMARY KEY,
    login           varchar(60) NOT NULL UNIQUE,
    nome            varchar(100)
);
