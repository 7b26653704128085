-- Edit masks of a legal person's and of a natural person's tax number, which
-- the payee tab of a title payable shows its tax number with.
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS mascara_cnpj varchar(30);
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS mascara_cpf varchar(30);
