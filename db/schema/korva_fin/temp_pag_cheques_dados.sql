-- Session-private rows behind korva_fin.temp_pag_cheques: the own cheques
-- into which the write-off being built splits one payment. Each split
-- replaces the session's rows; a new write-off dialog starts without any.
CREATE UNLOGGED TABLE korva_fin.temp_pag_cheques_dados (
    pid                  integer NOT NULL DEFAULT pg_backend_pid(),
    id_temp_pag_cheques  numeric NOT NULL,
    valor                numeric(15,2),
    documento            varchar(30),
    nominal              varchar(100),
    data_vencimento      date
);

CREATE INDEX temp_pag_cheques_pid ON korva_fin.temp_pag_cheques_dados (pid, id_temp_pag_cheques);
