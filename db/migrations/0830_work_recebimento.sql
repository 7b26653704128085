-- The settlement work rows of every session: one scratch table, each session
-- seeing its own rows through korva_fin.work_recebimento.
CREATE UNLOGGED TABLE korva_fin.work_recebimento_dados (
    pid                            integer NOT NULL DEFAULT pg_backend_pid(),
    sequencial_movimento_bancario  numeric,
    sequencial_cheque_pre          numeric,
    sequencial_titulo_receber      numeric,
    conta_acrescimo1               numeric,
    codigo_tipo_baixa              numeric(3),
    valor_bruto                    numeric(12,2),
    valor_liquido                  numeric(12,2),
    acrescimo1                     numeric(8,2),
    acrescimo2                     numeric(8,2),
    desconto1                      numeric(8,2),
    desconto2                      numeric(8,2),
    data                           date,
    conta_acrescimo2               numeric,
    conta_desconto1                numeric,
    conta_desconto2                numeric,
    observacao                     varchar(512)
);

CREATE INDEX work_recebimento_dados_pid ON korva_fin.work_recebimento_dados (pid, sequencial_titulo_receber);
