-- Receipts of a receivable; VALOR_LIQUIDO is what was actually received.
CREATE TABLE korva_fin.recebimento_fatura (
    id_recebimento_fatura      numeric PRIMARY KEY,
    sequencial_titulo_receber  numeric NOT NULL,
    valor_liquido              numeric(15,2)
);
CREATE INDEX recebimento_fatura_titulo ON korva_fin.recebimento_fatura (sequencial_titulo_receber);
