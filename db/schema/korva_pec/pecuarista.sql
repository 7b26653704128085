-- Cattle farmers.
CREATE TABLE korva_pec.pecuarista (
    id_pecuarista  numeric PRIMARY KEY,
    nome           varchar(150),
    possui_cnpj    numeric(1),
    cpf_cnpj       varchar(20),
    cnpj           varchar(20),
    -- 1: the FUNRURAL is told on the invoices of the farmer's cattle
    destaca_funrural numeric(1) DEFAULT 0
);
