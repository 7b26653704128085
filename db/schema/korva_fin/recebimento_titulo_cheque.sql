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
    -- Ledger accounts (KORVA_FIS.CONTA_CONTABIL) of the surcharges and discounts.
    conta_acrescimo1               numeric,
    conta_acrescimo2               numeric,
    conta_desconto1                numeric,
    conta_desconto2                numeric,
    usuario                        varchar(60),
    data_criacao                   timestamp(0)
);
CREATE INDEX recebimento_titulo_cheque_titulo ON korva_fin.recebimento_titulo_cheque (sequencial_titulo_receber);
CREATE SEQUENCE korva_fin.sq_recebimento_titulo_cheque;
