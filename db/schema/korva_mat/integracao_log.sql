-- One row per exchange with an outside integration. RESOLVE_INTEGRACAO 1:
-- still pending; a later exchange of the same resource, operation and key
-- marks it done and points at itself in ID_RESOLVE_INTEGRACAO.
CREATE TABLE korva_mat.integracao_log (
    id_integracao_log      numeric PRIMARY KEY,
    id_integracao_recurso  numeric,
    timestamp_log          varchar(20),
    identificador          varchar(200),
    chave                  varchar(100),
    situacao               varchar(100),
    json_envio             text,
    json_retorno           text,
    mensagem_retorno       text,
    resolve_integracao     numeric(1),
    id_resolve_integracao  numeric
);

CREATE INDEX integracao_log_pendente ON korva_mat.integracao_log (id_integracao_recurso, identificador, chave);
CREATE SEQUENCE korva_mat.sq_integracao_log;
