-- Receipts written off by a receivable of a settlement transaction.
CREATE TABLE korva_fin.transacao_baixas_efetuadas (
    id_transacao_baixas_efetuadas  numeric PRIMARY KEY,
    id_transacao_titulo_receber    numeric NOT NULL REFERENCES korva_fin.transacao_titulo_receber,
    id_recebimento_fatura          numeric NOT NULL REFERENCES korva_fin.recebimento_fatura,
    -- The bank movement the receipt kind made, when it made one.
    sequencial_movimento_bancario  numeric
);
CREATE INDEX transacao_baixas_efetuadas_transacao ON korva_fin.transacao_baixas_efetuadas (id_transacao_titulo_receber);

CREATE SEQUENCE korva_fin.sq_transacao_baixas_efetuadas;
