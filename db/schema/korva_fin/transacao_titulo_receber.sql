-- Receivables settled by a settlement transaction.
CREATE TABLE korva_fin.transacao_titulo_receber (
    id_transacao_titulo_receber  numeric PRIMARY KEY,
    id_transacao_liquidacao      numeric NOT NULL REFERENCES korva_fin.transacao_receber_pagar,
    sequencial_titulo_receber    numeric NOT NULL
);
CREATE INDEX transacao_titulo_receber_liquidacao ON korva_fin.transacao_titulo_receber (id_transacao_liquidacao);
