-- Resources enabled for an outside integration.
CREATE TABLE korva_mat.integracao_recurso (
    id_integracao_recurso  numeric PRIMARY KEY,
    id_integracao_api      numeric,
    nome_recurso           varchar(100)
);
