-- The invoices tab of a title payable: the purchase orders an invoice
-- delivered (a routine of its own schema) and, for a cattle settlement, its
-- date and the advance it deducted.
SELECT korva.cria_esquema('pkg_ordem_compra_entregue');

ALTER TABLE korva_pec.acerto ADD COLUMN IF NOT EXISTS data_acerto date;
ALTER TABLE korva_pec.acerto ADD COLUMN IF NOT EXISTS valor_adiantamento numeric(15,2);
