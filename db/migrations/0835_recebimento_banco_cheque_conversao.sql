-- Receipts by bank, cheques and conversion: the kind's proposed account and history, the ledger accounts of a cheque
-- receipt and the conversion header.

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
