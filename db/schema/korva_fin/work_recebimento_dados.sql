-- Session-private rows behind the unqualified WORK_RECEBIMENTO: one row per
-- title being settled by the receipt run of this connection.
CREATE UNLOGGED TABLE korva_fin.work_recebimento_dados (
    pid                            integer NOT NULL DEFAULT pg_backend_pid(),
    sequencial_titulo_receber      numeric NOT NULL,
    sequencial_movimento_bancario  numeric,
    codigo_tipo_baixa              numeric,
    data                           date,
    valor_bruto                    numeric(15,2),
    acrescimo1                     numeric(15,2),
    acrescimo2                     numeric(15,2),
    desconto1                      numeric(15,2),
    desconto2                      numeric(15,2),
    acrescimos                     numeric(15,2),
    descontos                      numeric(15,2),
    valor_liquido                  numeric(15,2),
    conta_acrescimo1               numeric,
    conta_acrescimo2               numeric,
    conta_desconto1                numeric,
    conta_desconto2                numeric,
    observacao                     varchar(500)
);

CREATE INDEX work_recebimento_dados_pid ON korva_fin.work_recebimento_dados (pid, sequencial_titulo_receber);
