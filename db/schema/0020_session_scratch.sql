-- Session-private scratch tables. Each is an unlogged table keyed by the
-- backend pid behind an updatable view that shows only the session's rows.
-- A new session first clears what a former owner of its pid left behind
-- (korva.limpa_sessao).

CREATE UNLOGGED TABLE korva.clausula_in_dados (
    pid       integer NOT NULL DEFAULT pg_backend_pid(),
    chave     integer NOT NULL,
    numero    numeric,
    data      timestamp(0),
    caracter  varchar(4000)
);
CREATE INDEX clausula_in_dados_pid_chave ON korva.clausula_in_dados (pid, chave);

CREATE VIEW korva.clausula_in AS
    SELECT chave, numero, data, caracter
      FROM korva.clausula_in_dados
     WHERE pid = pg_backend_pid()
    WITH CASCADED CHECK OPTION;
