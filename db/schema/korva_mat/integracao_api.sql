-- Outside integrations; an integration counts only while it has an address.
-- usuario and senha are sent as Basic authentication; an API with bearer
-- tokens keeps the current one and until when it holds.
CREATE TABLE korva_mat.integracao_api (
    id_integracao_api  numeric PRIMARY KEY,
    nome               varchar(100),
    url                varchar(500),
    usuario            varchar(100),
    senha              varchar(100),
    dominio            varchar(200),
    token              varchar(4000),
    validade_token     timestamp(0)
);
