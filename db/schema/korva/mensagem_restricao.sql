-- The user's sentence for a violation of a known constraint (pkg_erro.mensagem_erro).
CREATE TABLE korva.mensagem_restricao (
    restricao  varchar(128) PRIMARY KEY,
    mensagem   varchar(1000) NOT NULL
);
