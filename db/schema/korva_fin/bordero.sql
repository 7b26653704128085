-- Borderôs: batches of titles receivable handed to a bank.
CREATE TABLE korva_fin.bordero (
    sequencial_bordero  numeric PRIMARY KEY,
    codigo_banco        numeric,
    data_bordero        timestamp(0)
);
