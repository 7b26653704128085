-- Loads (romaneios) whose invoices the duplicate printer may fall back on.
CREATE TABLE korva_ven.romaneio (
    sequencial_romaneio  numeric PRIMARY KEY
);
