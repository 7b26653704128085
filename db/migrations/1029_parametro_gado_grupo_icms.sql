-- The return operation nature of the cattle parameters and its ICMS group,
-- whose observation the NF-e text of a cattle-purchase invoice of that nature carries.
ALTER TABLE korva_pec.parametro_ordem_compra_gado ADD COLUMN IF NOT EXISTS codigo_natureza_devolucao numeric;
ALTER TABLE korva_pec.parametro_ordem_compra_gado ADD COLUMN IF NOT EXISTS id_grupo_icms_devolucao numeric;
