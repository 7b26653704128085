-- Receipt history of a title receivable: bank and cheque receipts, and the
-- detail of invoice receipts and of those awaiting approval.

-- Receipts of a title receivable into a bank movement (bank and cash write-offs).
CREATE TABLE korva_fin.recebimento_titulo (
    sequencial_recebimento_titulo  numeric PRIMARY KEY,
    sequencial_titulo_receber      numeric NOT NULL,
    sequencial_movimento_bancario  numeric,
    data                           date,
    codigo_tipo_baixa              numeric,
    -- Index (KORVA_FIN.INDICE) the amount was received in.
    moeda_recebimento              numeric,
    valor_bruto                    numeric(15,2),
    acrescimo1                     numeric(15,2),
    acrescimo2                     numeric(15,2),
    desconto1                      numeric(15,2),
    desconto2                      numeric(15,2),
    valor_liquido                  numeric(15,2),
    valor_cotacao                  numeric(15,6),
    usuario                        varchar(60),
    data_criacao                   timestamp(0)
);
CREATE INDEX recebimento_titulo_titulo ON korva_fin.recebimento_titulo (sequencial_titulo_receber);

-- Post-dated cheques received from customers.
CREATE TABLE korva_fin.cheque_pre (
    sequencial_cheque_pre  numeric PRIMARY KEY,
    numero_cheque          varchar(20),
    codigo_banco           numeric,
    codigo_agencia         varchar(10),
    conta                  varchar(20),
    valor                  numeric(15,2),
    data_vencimento        date
);

-- Receipts of a title receivable by post-dated cheques (the cheques through
-- LINK_RECEBIMENTO_CHEQUE).
CREATE TABLE korva_fin.recebimento_titulo_cheque (
    sequencial_recebimento_cheque  numeric PRIMARY KEY,
    sequencial_titulo_receber      numeric NOT NULL,
    data                           date,
    codigo_tipo_baixa              numeric,
    moeda_recebimento              numeric,
    valor_bruto                    numeric(15,2),
    acrescimo1                     numeric(15,2),
    acrescimo2                     numeric(15,2),
    desconto1                      numeric(15,2),
    desconto2                      numeric(15,2),
    valor_liquido                  numeric(15,2),
    valor_cotacao                  numeric(15,6),
    usuario                        varchar(60),
    data_criacao                   timestamp(0)
);
CREATE INDEX recebimento_titulo_cheque_titulo ON korva_fin.recebimento_titulo_cheque (sequencial_titulo_receber);

-- The cheque of a cheque receipt and the settlement transaction that wrote it off.
CREATE TABLE korva_fin.link_recebimento_cheque (
    sequencial_recebimento_cheque  numeric NOT NULL,
    sequencial_cheque_pre          numeric NOT NULL,
    id_transacao_titulo_receber    numeric,
    PRIMARY KEY (sequencial_recebimento_cheque, sequencial_cheque_pre)
);

ALTER TABLE korva_fin.recebimento_fatura
    ADD COLUMN data                         date,
    ADD COLUMN codigo_tipo_baixa            numeric,
    ADD COLUMN valor_bruto                  numeric(15,2),
    ADD COLUMN acrescimo1                   numeric(15,2),
    ADD COLUMN acrescimo2                   numeric(15,2),
    ADD COLUMN desconto1                    numeric(15,2),
    ADD COLUMN desconto2                    numeric(15,2),
    ADD COLUMN valor_cotacao                numeric(15,6),
    ADD COLUMN usuario                      varchar(60),
    ADD COLUMN data_criacao                 timestamp(0),
    ADD COLUMN numero_comprovante_retencao  varchar(30),
    ADD COLUMN data_pagamento               date,
    ADD COLUMN numero_fatura                varchar(30),
    ADD COLUMN observacao                   varchar(2000);

ALTER TABLE korva_ger.recebimento_fatura_wf
    ADD COLUMN valor_liquido numeric(15,2),
    ADD COLUMN data                         date,
    ADD COLUMN codigo_tipo_baixa            numeric,
    ADD COLUMN valor_bruto                  numeric(15,2),
    ADD COLUMN acrescimo1                   numeric(15,2),
    ADD COLUMN acrescimo2                   numeric(15,2),
    ADD COLUMN desconto1                    numeric(15,2),
    ADD COLUMN desconto2                    numeric(15,2),
    ADD COLUMN valor_cotacao                numeric(15,6),
    ADD COLUMN usuario                      varchar(60),
    ADD COLUMN data_criacao                 timestamp(0),
    ADD COLUMN numero_comprovante_retencao  varchar(30),
    ADD COLUMN data_pagamento               date,
    ADD COLUMN numero_fatura                varchar(30),
    ADD COLUMN observacao                   varchar(2000);
