-- Receivables raised to recover part of an advance from the supplier.
CREATE TABLE korva_fin.adiantamento_resarcimento (
    id_adiantamento_fornecedor  numeric NOT NULL,
    sequencial_titulo_receber   numeric NOT NULL,
    PRIMARY KEY (id_adiantamento_fornecedor, sequencial_titulo_receber)
);
