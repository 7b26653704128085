-- Freight letters: own-fleet carriers get none; carriers whose letters print without the emitter's header.
ALTER TABLE korva_fis.cte ADD COLUMN subcontratado_frota_propria numeric(1) DEFAULT 0;
ALTER TABLE korva_ven.parametros ADD COLUMN sequencial_transportadora numeric;
ALTER TABLE korva_ven.parametros ADD COLUMN retirar_cabecalho_carta_frete numeric(1) DEFAULT 0;
