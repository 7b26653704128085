-- Session-private scratch rows behind the view korva.clausula_in: the keys of
-- an IN list too long for one statement, kept per backend pid. Every unlogged
-- table whose pid column defaults to pg_backend_pid() is such a scratch table
-- and korva.limpa_sessao clears what an earlier owner of the pid left in it.
CREATE UNLOGGED TABLE korva.clausula_in_dados (
    pid       integer NOT NULL DEFAULT pg_backend_pid(),
    chave     integer NOT NULL,
    numero    numeric,
    data      timestamp(0),
    caracter  varchar(4000)
);

CREATE INDEX clausula_in_dados_pid_chave ON korva.clausula_in_dados (pid, chave);
