-- Resources enabled for an outside integration; stored_procedure holds the
-- service path appended to the integration's address; the last logged
-- exchange stamps ponteiro_integracao (local time as text) and ultima_mensagem.
CREATE TABLE korva_mat.integracao_recurso (
    id_integracao_recurso  numeric PRIMARY KEY,
    id_integracao_api      numeric,
    nome_recurso           varchar(100),
    stored_procedure       varchar(500),
    ponteiro_integracao    varchar(20),
    ultima_mensagem        varchar(100),
    frequencia             numeric,
    id_job                 numeric,
    resolve_automatico     numeric(1)
);
