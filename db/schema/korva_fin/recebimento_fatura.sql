-- Receipts of a receivable; VALOR_LIQUIDO is what was actually received.
CREATE TABLE korva_fin.recebimento_fatura (
    id_recebimento_fatura      numeric PRIMARY KEY,
    sequencial_titulo_receber  numeric NOT NULL,
    valor_liquido              numeric(15,2),
    -- The receipt's detail as the title's history shows it.
    data                         date,
    codigo_tipo_baixa            numeric,
    valor_bruto                  numeric(15,2),
    acrescimo1                   numeric(15,2),
    acrescimo2                   numeric(15,2),
    desconto1                    numeric(15,2),
    desconto2                    numeric(15,2),
    valor_cotacao                numeric(15,6),
    usuario                      varchar(60),
    data_criacao                 timestamp(0),
    numero_comprovante_retencao  varchar(30),
    data_pagamento               date,
    numero_fatura                varchar(30),
    observacao                   varchar(2000),
    -- Ledger account keys (korva_fis.conta_contabil) of the two surcharges and
    -- the two deductions of a direct receipt.
    conta_acrescimo1             numeric,
    conta_acrescimo2             numeric,
    conta_desconto1              numeric,
    conta_desconto2              numeric,
    -- 'LTP': written by the payment of titles payable; the cancellation of
    -- settlements leaves it to that side.
    origem_lancamento            varchar(3)
);
CREATE INDEX recebimento_fatura_titulo ON korva_fin.recebimento_fatura (sequencial_titulo_receber);

CREATE SEQUENCE korva_fin.sq_recebimento_fatura;
