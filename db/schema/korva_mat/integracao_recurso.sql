-- Resources enabled for an outside integration; stored_procedure holds the
-- service path appended to the integration's address.
CREATE TABLE korva_mat.integracao_recurso (
    id_integracao_recurso  numeric PRIMARY KEY,
    id_integracao_api      numeric,
    nome_recurso           varchar(100),
    stored_procedure       varchar(500)
);
