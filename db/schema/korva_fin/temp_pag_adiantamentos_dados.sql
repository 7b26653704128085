-- Session-private rows behind korva_fin.temp_pag_adiantamentos: the advances
-- applied in the write-off being built. The write-off dialog empties the
-- session's rows when it shows, so an earlier write-off never reaches the next.
CREATE UNLOGGED TABLE korva_fin.temp_pag_adiantamentos_dados (
    pid                             integer NOT NULL DEFAULT pg_backend_pid(),
    id_temp_pag_adiantamentos       numeric NOT NULL,
    valor                           numeric(15,2),
    sequencial_titulo_pagar         numeric,
    sequencial_titulo_adiantamento  numeric NOT NULL,
    valor_aberto_adiantamento       numeric(15,2)
);

CREATE INDEX temp_pag_adiantamentos_pid ON korva_fin.temp_pag_adiantamentos_dados (pid, id_temp_pag_adiantamentos);
