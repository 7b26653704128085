-- NF-e and CT-e import: the issuer's name and state on its entity, and the
-- electronic documents' own numbers and key, by which an imported CT-e finds
-- the NF-e it carries.
ALTER TABLE korva_ven.entidade ADD COLUMN IF NOT EXISTS nome varchar(150);
ALTER TABLE korva_ven.entidade ADD COLUMN IF NOT EXISTS uf varchar(2);
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS tipo_documento varchar(1);
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS sequencial_nota numeric;
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS especie varchar(10);
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS serie varchar(5);
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS numero_documento numeric;
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS data_emissao date;
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS chave_acesso varchar(44);
