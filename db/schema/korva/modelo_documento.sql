-- Document models: a report template of our own format (tipo 'R') or a
-- word-processor file (.docx, .odt, .doc) whose "<<COLUNA>>" marks are filled
-- from the rows of the model's queries.
CREATE TABLE korva.modelo_documento (
    id_modelo_documento       numeric PRIMARY KEY,
    descricao                 varchar(100) NOT NULL,
    tipo                      varchar(1),
    nome_arquivo              varchar(260),
    modelo                    bytea,
    id_grupo_documento_pasta  numeric
);

CREATE SEQUENCE korva.sq_modelo_documento;
