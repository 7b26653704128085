-- A remittance file sent to a bank; collection instructions point to the one that carried them.
CREATE TABLE korva_fin.remessa (
    sequencial_remessa  numeric PRIMARY KEY,
    numero_remessa      numeric,
    data                timestamp(0)
);
