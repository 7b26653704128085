-- What the NF-e text of a cattle-purchase invoice reads of the settlement,
-- the farmer, the cattle parameters and the slaughter batch.
ALTER TABLE korva_pec.acerto ADD COLUMN IF NOT EXISTS valor_funrural numeric(15,2);
ALTER TABLE korva_pec.acerto ADD COLUMN IF NOT EXISTS valor_icms_origem numeric(15,2);
ALTER TABLE korva_pec.pecuarista ADD COLUMN IF NOT EXISTS destaca_funrural numeric(1) DEFAULT 0;
ALTER TABLE korva_pec.parametro_ordem_compra_gado ADD COLUMN IF NOT EXISTS descricao_funrural varchar(60);
ALTER TABLE korva_pec.parametro_ordem_compra_gado ADD COLUMN IF NOT EXISTS funrural_pessoa_fisica numeric(7,2);
ALTER TABLE korva_pec.lote_abate ADD COLUMN IF NOT EXISTS lote_inteiro numeric(1) DEFAULT 1;
