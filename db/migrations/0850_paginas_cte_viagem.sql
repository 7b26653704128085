-- The CT-e and trip pages of the e-document window: closing, protocol, trip,
-- ICMS and manual categories; vehicles and cargo insurance of a CT-e.
ALTER TABLE korva_fis.cte
    ADD COLUMN IF NOT EXISTS fechado               numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS numero_protocolo      varchar(20),
    ADD COLUMN IF NOT EXISTS data_autorizacao      timestamp,
    ADD COLUMN IF NOT EXISTS id_cte_viagem         numeric;

ALTER TABLE korva_fis.categoria_cte
    ADD COLUMN IF NOT EXISTS documento_manual numeric(1) DEFAULT 0;

CREATE TABLE IF NOT EXISTS korva_fis.cte_veiculo (
    id_cte_veiculo      numeric PRIMARY KEY,
    id_cte              numeric NOT NULL,
    placa               varchar(8),
    renavam             varchar(11),
    tara                numeric,
    capacidade_kg       numeric,
    capacidade_m3       numeric,
    tipo_veiculo        numeric(1),
    proprietario_nome   varchar(100)
);
CREATE INDEX IF NOT EXISTS cte_veiculo_cte ON korva_fis.cte_veiculo (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_seguro (
    id_cte_seguro       numeric PRIMARY KEY,
    id_cte              numeric NOT NULL,
    id_seguradora       numeric,
    responsavel_seguro  numeric(1),
    situacao_averbacao  varchar(1),
    numero_averbacao    varchar(40)
);
CREATE INDEX IF NOT EXISTS cte_seguro_cte ON korva_fis.cte_seguro (id_cte);

SELECT korva.cria_esquema('pkg_cte');

CREATE TABLE IF NOT EXISTS korva_fis.seguradora (
    id_seguradora                 numeric PRIMARY KEY,
    nome                          varchar(100),
    cnpj                          varchar(14),
    utiliza_web_service           numeric(1) DEFAULT 0,
    usuario_web_service           varchar(100),
    senha_web_service             varchar(100),
    codigo_atm                    varchar(20),
    bo_enviar_averbacao_pendente  numeric(1) DEFAULT 0,
    numero_dia_envio              numeric
);
