-- Producer registration, address and telephone of a rural property, listed by
-- the property lookup of a referenced producer invoice.
ALTER TABLE korva_pec.propriedade_rural
    ADD COLUMN IF NOT EXISTS inscricao_produtor  varchar(20),
    ADD COLUMN IF NOT EXISTS endereco            varchar(150),
    ADD COLUMN IF NOT EXISTS numero              varchar(10),
    ADD COLUMN IF NOT EXISTS telefone            varchar(20);
