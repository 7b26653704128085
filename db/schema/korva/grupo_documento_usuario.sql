-- Members of a document group by database user name; they see the group's models.
CREATE TABLE korva.grupo_documento_usuario (
    id_grupo_documento  numeric NOT NULL,
    usuario             varchar(30) NOT NULL,
    PRIMARY KEY (id_grupo_documento, usuario)
);
