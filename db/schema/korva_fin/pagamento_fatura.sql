-- Titles payable settled by offsetting an invoice.
CREATE TABLE korva_fin.pagamento_fatura (
    id_pagamento_fatura      numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    data                     date,
    codigo_tipo_baixa        numeric,
    valor_bruto              numeric(15,2),
    valor_acrescimo          numeric(15,2),
    valor_desconto           numeric(15,2),
    valor_pago               numeric(15,2),
    cotacao                  numeric(18,6),
    observacao               varchar(500),
    usuario                  varchar(60),
    data_criacao             timestamp(0),
    -- The values of a write-off by cancellation.
    conta_acrescimo1         numeric,
    conta_acrescimo2         numeric,
    conta_desconto1          numeric,
    conta_desconto2          numeric,
    acrescimo1               numeric(15,2),
    acrescimo2               numeric(15,2),
    desconto1                numeric(15,2),
    desconto2                numeric(15,2),
    valor_liquido            numeric(15,2),
    numero_recibo            numeric,
    -- Where the payment came from: 'LTP' an offset against receivables,
    -- 'LTR' the receivables side; the paid-titles tab lists only rows with one.
    origem_lancamento        varchar(3)
);

CREATE SEQUENCE korva_fin.sq_pagamento_titulo;

CREATE INDEX pagamento_fatura_titulo ON korva_fin.pagamento_fatura (sequencial_titulo_pagar);
CREATE INDEX pagamento_fatura_data ON korva_fin.pagamento_fatura (data);
