-- Titles receivable through which a supplier pays an advance back.
CREATE TABLE korva_fin.adiantamento_resarcimento (
    id_adiantamento_fornecedor  numeric NOT NULL REFERENCES korva_fin.adiantamento_fornecedor,
    sequencial_titulo_receber   numeric NOT NULL,
    PRIMARY KEY (id_adiantamento_fornecedor, sequencial_titulo_receber)
);
