-- The carrier, plate and weighing of a cattle reception, and the net weight
-- of a weighing, read by the NF-e text of the cattle purchase.
ALTER TABLE korva_pec.recebimento_gado ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric;
ALTER TABLE korva_pec.recebimento_gado ADD COLUMN IF NOT EXISTS placa_veiculo varchar(10);
ALTER TABLE korva_pec.recebimento_gado ADD COLUMN IF NOT EXISTS uf_placa varchar(2);
ALTER TABLE korva_pec.recebimento_gado ADD COLUMN IF NOT EXISTS id_pesagem numeric;
ALTER TABLE korva_pec.pesagem ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,4);
