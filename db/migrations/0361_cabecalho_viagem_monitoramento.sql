-- What the trip sent to the monitoring service reads: the invoices' states,
-- the carrier's tax number, the company's risk-management plan and the load
-- list's situation.

ALTER TABLE korva_mat.nota_saida ADD COLUMN uf varchar(2);
ALTER TABLE korva_mat.nota_saida ADD COLUMN uf_dest varchar(2);
ALTER TABLE korva_ven.transportadora ADD COLUMN cgc varchar(20);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS codigo_pgr_padrao numeric;
ALTER TABLE korva_ven.romaneio ADD COLUMN situacao varchar(1);
