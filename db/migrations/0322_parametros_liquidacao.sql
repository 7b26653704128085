-- Settling titles receivable: the bank receipt's document from the
-- bank-movement sequence, and the authentication of its documents.
ALTER TABLE korva.config_korva
    ADD COLUMN gera_doc_sequencial_bancario numeric(1) DEFAULT 0,
    ADD COLUMN autentica_documento_liquidacao numeric(1) DEFAULT 0;
