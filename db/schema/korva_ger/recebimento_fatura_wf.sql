-- Workflow requests on a title receivable; SITUACAO 'P' is a cancellation
-- write-off still waiting for approval, which bars settling the title.
CREATE TABLE korva_ger.recebimento_fatura_wf (
    id_recebimento_fatura_wf   numeric PRIMARY KEY,
    sequencial_titulo_receber  numeric NOT NULL,
    situacao                   varchar(1)
);

CREATE INDEX recebimento_fatura_wf_titulo ON korva_ger.recebimento_fatura_wf (sequencial_titulo_receber);
