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
    -- Ledger accounts (KORVA_FIS.CONTA_CONTABIL) of the surcharges and discounts.
    conta_acrescimo1               numeric,
    conta_acrescimo2               numeric,
    conta_desconto1                numeric,
    conta_desconto2                numeric,
    usuario                        varchar(60),
    data_criacao                   timestamp(0)
);
CREATE INDEX recebimento_titulo_titulo ON korva_fin.recebimento_titulo (sequencial_titulo_receber);
CREATE SEQUENCE korva_fin.sq_receb_titulo;
