-- The settlement work rows of every session: one scratch table, each session
-- seeing its own rows through korva_fin.work_recebimento.
CREATE UNLOGGED TABLE korva_fin.work_recebimento_dados (
    pid                            integer NOT NULL DEFAULT pg_backend_pid(),
    sequencial_movimento_bancario  numeric,
    sequencial_cheque_pre          numeric,
    sequencial_titulo_receber      numeric,
    codigo_tipo_baixa              numeric(3),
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
    observacao                     varchar(512)
);

CREATE INDEX work_recebimento_dados_pid ON korva_fin.work_recebimento_dados (pid, sequencial_titulo_receber);
