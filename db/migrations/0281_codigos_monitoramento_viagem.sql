-- Codes the second trip-monitoring service gave the vehicle and the driver
-- or delivery assistant, so that the next send finds them at once.

ALTER TABLE korva_fro.equipamento
    ADD COLUMN id_integracao_trafegus varchar(60);

ALTER TABLE korva_rh.funcionario
    ADD COLUMN id_motorista_trafegus varchar(60);
