-- Per employee entity: whether the e-document manager prints the documents,
-- and on which of its printers.
CREATE TABLE korva.usuario_preferencias (
    id_usuario_preferencias  numeric PRIMARY KEY,
    utiliza_impressao_edoc   numeric(1) DEFAULT 0,
    impressora               varchar(200),
    id_entidade              numeric
);

CREATE UNIQUE INDEX usuario_preferencias_entidade ON korva.usuario_preferencias (id_entidade);

CREATE SEQUENCE korva.sq_usuario_preferencias;
