-- Invoice offsets of titles payable waiting in the approval workflow.
CREATE TABLE korva_ger.pagamento_fatura_wf (
    id_pagamento_fatura_wf   numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    data                     date,
    codigo_tipo_baixa        numeric,
    valor_bruto              numeric(15,2),
    valor_acrescimo          numeric(15,2),
    valor_desconto           numeric(15,2),
    valor_pago               numeric(15,2),
    cotacao                  numeric(18,6),
    observacao               varchar(500),
    -- 'P' pending.
    situacao                 varchar(1),
    usuario                  varchar(60),
    data_criacao             timestamp(0),
    -- A write-off by cancellation waiting for approval: its values and the
    -- report the approver reads (PDF).
    conta_acrescimo1         numeric,
    conta_acrescimo2         numeric,
    conta_desconto1          numeric,
    conta_desconto2          numeric,
    acrescimo1               numeric(15,2),
    acrescimo2               numeric(15,2),
    desconto1                numeric(15,2),
    desconto2                numeric(15,2),
    valor_liquido            numeric(15,2),
    data_base                timestamp(0),
    numero_recibo            numeric,
    usuario_criacao          varchar(60),
    relatorio_liquidacao     bytea
);

CREATE SEQUENCE korva_ger.sq_pagamento_fatura_wf;

CREATE INDEX pagamento_fatura_wf_titulo ON korva_ger.pagamento_fatura_wf (sequencial_titulo_pagar);
