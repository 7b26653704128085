-- The CT-e insurance tables carry every column their readers and writers use,
-- whichever of the earlier steps made them.
ALTER TABLE korva_fis.cte_seguro
    ADD COLUMN IF NOT EXISTS id_cte numeric,
    ADD COLUMN IF NOT EXISTS id_seguradora numeric,
    ADD COLUMN IF NOT EXISTS responsavel_seguro numeric(1),
    ADD COLUMN IF NOT EXISTS situacao_averbacao varchar(1),
    ADD COLUMN IF NOT EXISTS origem_averbacao varchar(1),
    ADD COLUMN IF NOT EXISTS numero_averbacao varchar(60),
    ADD COLUMN IF NOT EXISTS xml_retorno_averbacao text,
    ADD COLUMN IF NOT EXISTS xml_retorno_cancelamento text,
    ADD COLUMN IF NOT EXISTS usuario_averbacao varchar(30),
    ADD COLUMN IF NOT EXISTS data_averbacao timestamp(0),
    ADD COLUMN IF NOT EXISTS usuario_cancelamento varchar(30),
    ADD COLUMN IF NOT EXISTS data_cancelamento timestamp(0),
    ADD COLUMN IF NOT EXISTS numero_apolice varchar(20),
    ADD COLUMN IF NOT EXISTS valor_carga numeric(15,2);
ALTER TABLE korva_fis.seguradora
    ADD COLUMN IF NOT EXISTS nome varchar(100),
    ADD COLUMN IF NOT EXISTS utiliza_web_service numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS codigo_atm varchar(60),
    ADD COLUMN IF NOT EXISTS usuario_web_service varchar(60),
    ADD COLUMN IF NOT EXISTS senha_web_service varchar(60),
    ADD COLUMN IF NOT EXISTS bo_enviar_averbacao_pendente numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS numero_dia_envio numeric;
ALTER TABLE korva_fis.cte_seguro ALTER COLUMN numero_averbacao TYPE varchar(60);
ALTER TABLE korva_fis.seguradora ALTER COLUMN nome TYPE varchar(100);
