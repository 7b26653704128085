-- Workflow requests on a title receivable; SITUACAO 'P' is a cancellation
-- write-off still waiting for approval, which bars settling the title.
CREATE TABLE korva_ger.recebimento_fatura_wf (
    id_recebimento_fatura_wf   numeric PRIMARY KEY,
    sequencial_titulo_receber  numeric NOT NULL,
    situacao                   varchar(1),
    -- The requested receipt, as it will be written to RECEBIMENTO_FATURA.
    valor_liquido                numeric(15,2),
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
    -- The settlement's report of this write-off (PDF), for the approver.
    relatorio_liquidacao         bytea
);

CREATE INDEX recebimento_fatura_wf_titulo ON korva_ger.recebimento_fatura_wf (sequencial_titulo_receber);
