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
    data_criacao             timestamp(0)
);

CREATE INDEX pagamento_fatura_wf_titulo ON korva_ger.pagamento_fatura_wf (sequencial_titulo_pagar);
