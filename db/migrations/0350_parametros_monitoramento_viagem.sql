-- The trip-monitoring provider of each company and the API keys of each
-- provider; the vehicle's wheel type; the route planner's route and point
-- of interest on each order.

ALTER TABLE korva_ven.parametros
    ADD COLUMN IF NOT EXISTS layout_integracao varchar(1),
    ADD COLUMN IF NOT EXISTS id_api_carga_pathfind numeric,
    ADD COLUMN IF NOT EXISTS id_api_carga_trafegus numeric,
    ADD COLUMN IF NOT EXISTS codigo_pgr_padrao numeric,
    ADD COLUMN IF NOT EXISTS id_api_ravex numeric,
    ADD COLUMN IF NOT EXISTS id_empresa_ravex numeric,
    ADD COLUMN IF NOT EXISTS id_embarcador_ravex numeric;

ALTER TABLE korva_fro.equipamento
    ADD COLUMN IF NOT EXISTS tipo_rodado varchar(2);

ALTER TABLE korva_ven.pedido
    ADD COLUMN IF NOT EXISTS rota_monitoramento_id varchar(60),
    ADD COLUMN IF NOT EXISTS rota_monitoramento_poi varchar(60);
