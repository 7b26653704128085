-- Stamp control (invoices of country 5860).
CREATE TABLE korva_fis.controle_timbrado (
    id_controle_timbrado  numeric PRIMARY KEY,
    numero_timbrado       varchar(20),
    data_validade         date,
    codigo_fornecedor     numeric
);
