-- Session-private rows behind korva_fin.temp_moeda_liquidacao: the currency
-- each title the payment window lists is settled in.
CREATE UNLOGGED TABLE korva_fin.temp_moeda_liquidacao_dados (
    pid    integer NOT NULL DEFAULT pg_backend_pid(),
    chave  numeric NOT NULL,
    moeda  numeric
);

CREATE INDEX temp_moeda_liquidacao_pid ON korva_fin.temp_moeda_liquidacao_dados (pid, chave);
