-- The link between a settlement transaction and the payment transaction of
-- the titles payable it offset.
CREATE TABLE korva_fin.transacao_receber_pagar (
    id_transacao_liquidacao  numeric PRIMARY KEY REFERENCES korva_fin.transacao_liquidacao,
    id_transacao_pagamento   numeric,
    data_transacao           date,
    -- The receipt of the offset on the receivable side, when one was written.
    sequencial_recebimento_fatura  numeric
);
