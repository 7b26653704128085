-- Delivery receipts: order categories that make documents without fiscal
-- value, the companies that print traceability lots or the payment receipt
-- on them, and the load lists' distribution mark read by the duplicates.
ALTER TABLE korva_ven.categoria_pedido ADD COLUMN gera_doc_sem_validade_fiscal numeric(1) DEFAULT 0;
ALTER TABLE korva_ven.parametros ADD COLUMN imp_rastreab_comprov_entrega numeric(1) DEFAULT 0;
ALTER TABLE korva_ven.parametros ADD COLUMN imprime_recibo_pgto_entrega numeric(1) DEFAULT 0;
ALTER TABLE korva_ven.romaneio ADD COLUMN distribuir varchar(1);
-- The duplicate routine names are longer than the old 20 characters.
ALTER TABLE korva.config_korva ALTER COLUMN imprime_duplicata TYPE varchar(60);
