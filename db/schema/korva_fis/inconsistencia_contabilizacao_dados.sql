-- Accounting inconsistencies of a failed online posting (session-private:
-- the table behind the view keeps the backend pid of the session).
CREATE UNLOGGED TABLE korva_fis.inconsistencia_contabilizacao_dados (
    pid             integer NOT NULL DEFAULT pg_backend_pid(),
    codigo_empresa  numeric,
    data            timestamp(0),
    chave           numeric,
    especie         varchar(60),
    documento       varchar(100),
    descricao_erro  varchar(4000)
);

CREATE INDEX inconsistencia_contabilizacao_pid ON korva_fis.inconsistencia_contabilizacao_dados (pid);
