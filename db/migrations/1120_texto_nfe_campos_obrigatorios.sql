-- What the NF-e text reads to carry every field the layout makes mandatory:
-- the issuer's tax regime (CRT), each item's PIS, COFINS and IPI bases and
-- rates, its discount, freight, insurance and other charges, the ICMS relief
-- and its reason, the ICMS base reduction, and a fuel product's ANP code.
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS regime_tributario numeric(1);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS percentual_reducao_base numeric(7,4);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS valor_icms_desonerado numeric(15,2);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS motivo_desoneracao_icms numeric(2);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS base_pis numeric(15,2);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS aliquota_pis numeric(7,4);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS base_cofins numeric(15,2);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS aliquota_cofins numeric(7,4);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS cst_ipi varchar(2);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS codigo_enquadramento_ipi varchar(3);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS base_ipi numeric(15,2);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS aliquota_ipi numeric(7,4);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS valor_desconto numeric(15,2);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS valor_frete numeric(15,2);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS valor_seguro numeric(15,2);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS valor_outras_despesas numeric(15,2);
ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS codigo_anp varchar(9);
ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS descricao_anp varchar(95);
