-- The MDF-e events: what a cancellation stores, the drivers a driver event
-- adds (with their entity and ids from a sequence) and which employees drive.
ALTER TABLE korva_fis.mdfe
    ADD COLUMN IF NOT EXISTS justificativa_cancelamento    varchar(255),
    ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento varchar(20);
ALTER TABLE korva_fis.mdfe_motorista
    ADD COLUMN IF NOT EXISTS id_entidade numeric;
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_mdfe_motorista;
SELECT setval('korva_fis.sq_mdfe_motorista', greatest(1, (SELECT max(id_mdfe_motorista) FROM korva_fis.mdfe_motorista)::bigint));
ALTER TABLE korva_rh.funcionario
    ADD COLUMN IF NOT EXISTS codigo_funcao numeric;
ALTER TABLE korva.config_korva
    ADD COLUMN IF NOT EXISTS codigo_funcao_motorista numeric;
