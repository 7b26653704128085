-- What the RPS text of a service invoice reads beyond the NF-e columns: the
-- municipal registrations and the company's municipality code, the
-- recipient's fax, each service item's municipal code and ISS rate, and the
-- federal taxes withheld on the invoice.
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS codigo_municipio numeric(7);
ALTER TABLE korva_ven.entidade ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20);
ALTER TABLE korva_ven.entidade ADD COLUMN IF NOT EXISTS fax varchar(20);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS codigo_servico_municipio varchar(20);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS aliquota_iss numeric(7,4);
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS valor_pis_retido numeric(15,2);
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS valor_cofins_retido numeric(15,2);
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS valor_csll_retido numeric(15,2);
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS valor_ir_retido numeric(15,2);
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS valor_inss_retido numeric(15,2);
