-- Session-private rows behind korva_fin.temp_transacao_titulo_pagar: the
-- titles of the payment transaction being made, with the net value each
-- one is paid with.
CREATE UNLOGGED TABLE korva_fin.temp_transacao_titulo_pagar_dados (
    pid                      integer NOT NULL DEFAULT pg_backend_pid(),
    id_transacao_titulo      numeric NOT NULL,
    sequencial_titulo_pagar  numeric NOT NULL,
    valor_liquido            numeric(15,2)
);

CREATE INDEX temp_transacao_titulo_pagar_pid ON korva_fin.temp_transacao_titulo_pagar_dados (pid, id_transacao_titulo);
