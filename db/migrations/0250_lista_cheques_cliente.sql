-- The print lists of the customer cheque windows: one scratch table for every
-- session, each window's list under its own key.
CREATE UNLOGGED TABLE korva_fin.work_cheque_dados (
    pid                            integer NOT NULL DEFAULT pg_backend_pid(),
    janela                         numeric NOT NULL,
    documento                      varchar(10) NOT NULL,
    nominal                        varchar(40),
    valor                          numeric(12,2) NOT NULL,
    -- 1: on the print list; 0: taken off by a print run.
    imprime                        numeric(1),
    recibo                         numeric(1),
    sequencial_movimento_bancario  numeric NOT NULL,
    sequencial_conta_corrente      numeric NOT NULL,
    data                           date
);

CREATE INDEX work_cheque_dados_pid ON korva_fin.work_cheque_dados (pid, janela, sequencial_movimento_bancario);
