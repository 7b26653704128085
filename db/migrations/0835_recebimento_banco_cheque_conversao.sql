-- Receipts by bank, cheques and conversion: the work rows of a receipt run,
-- the kind's proposed account and history, the ledger accounts of a cheque
-- receipt and the conversion header.
CREATE UNLOGGED TABLE IF NOT EXISTS korva_fin.work_recebimento_dados (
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
CREATE INDEX IF NOT EXISTS work_recebimento_dados_pid ON korva_fin.work_recebimento_dados (pid, sequencial_titulo_receber);

ALTER TABLE korva_fin.tipo_baixa
    ADD COLUMN IF NOT EXISTS sequencial_conta_corrente  numeric,
    ADD COLUMN IF NOT EXISTS permite_alterar_conta      numeric(1) DEFAULT 1,
    ADD COLUMN IF NOT EXISTS codigo_historico_bancario  numeric,
    ADD COLUMN IF NOT EXISTS permite_alterar_historico  numeric(1) DEFAULT 1;

ALTER TABLE korva_fin.recebimento_titulo_cheque
    ADD COLUMN IF NOT EXISTS conta_acrescimo1  numeric,
    ADD COLUMN IF NOT EXISTS conta_acrescimo2  numeric,
    ADD COLUMN IF NOT EXISTS conta_desconto1   numeric,
    ADD COLUMN IF NOT EXISTS conta_desconto2   numeric;
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_recebimento_titulo_cheque;

CREATE TABLE IF NOT EXISTS korva_fin.conversao_titulo_receber (
    sequencial_conversao  numeric PRIMARY KEY,
    data                  date,
    codigo_cliente        numeric,
    usuario               varchar(60),
    data_criacao          timestamp(0)
);

ALTER TABLE korva_fin.cheque_pre
    ADD COLUMN IF NOT EXISTS data_vencimento_original  date,
    ADD COLUMN IF NOT EXISTS portador                  varchar(60);

CREATE TABLE IF NOT EXISTS korva_fin.link_recebimento_nota (
    sequencial_titulo_receber      numeric NOT NULL,
    sequencial_recebimento_titulo  numeric NOT NULL,
    PRIMARY KEY (sequencial_titulo_receber, sequencial_recebimento_titulo)
);
