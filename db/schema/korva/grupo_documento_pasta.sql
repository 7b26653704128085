-- Folders of a document group; a model lives in one folder.
CREATE TABLE korva.grupo_documento_pasta (
    id_grupo_documento_pasta  numeric PRIMARY KEY,
    id_grupo_documento        numeric NOT NULL,
    descricao                 varchar(100)
);

CREATE INDEX grupo_documento_pasta_grupo ON korva.grupo_documento_pasta (id_grupo_documento);
