-- Cargo-insurance registration of CT-e: the insurers, the CT-e's insurance rows
-- and the MDF-e rows that declare the numbers; the CT-e's two XML columns.

CREATE TABLE IF NOT EXISTS korva_fis.seguradora (
    id_seguradora                 numeric PRIMARY KEY,
    nome                          varchar(100),
    -- 1: registrations go through the insurer's web service
    utiliza_web_service           numeric(1) DEFAULT 0,
    -- the company's code at the service and its web-service login
    codigo_atm                    varchar(60),
    usuario_web_service           varchar(60),
    senha_web_service             varchar(60),
    -- 1: refused cancellations are resent within numero_dia_envio days of the CT-e's emission
    bo_enviar_averbacao_pendente  numeric(1) DEFAULT 0,
    numero_dia_envio              numeric
);

CREATE TABLE IF NOT EXISTS korva_fis.cte_seguro (
    id_cte_seguro             numeric PRIMARY KEY,
    id_cte                    numeric NOT NULL,
    id_seguradora             numeric,
    -- 4: the carrier insures the cargo itself
    responsavel_seguro        numeric(1),
    -- A registered, C cancellation registered, P pending (empty counts as P)
    situacao_averbacao        varchar(1),
    -- A: registered automatically
    origem_averbacao          varchar(1),
    numero_averbacao          varchar(60),
    xml_retorno_averbacao     text,
    xml_retorno_cancelamento  text,
    usuario_averbacao         varchar(30),
    data_averbacao            timestamp(0),
    usuario_cancelamento      varchar(30),
    data_cancelamento         timestamp(0)
);

CREATE INDEX IF NOT EXISTS cte_seguro_cte ON korva_fis.cte_seguro (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_viagem_pedido_seguro (
    id_cte_viagem_pedido_seguro  numeric PRIMARY KEY,
    id_cte_viagem_pedido         numeric NOT NULL,
    id_seguradora                numeric,
    numero_averbacao             varchar(60)
);

CREATE INDEX IF NOT EXISTS cte_viagem_pedido_seguro_pedido ON korva_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido);

CREATE TABLE IF NOT EXISTS korva_fis.mdfe_documento (
    id_mdfe_documento  numeric PRIMARY KEY,
    id_mdfe            numeric NOT NULL,
    id_cte             numeric
);

CREATE INDEX IF NOT EXISTS mdfe_documento_cte ON korva_fis.mdfe_documento (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.mdfe_seguro (
    id_mdfe_seguro  numeric PRIMARY KEY,
    id_mdfe         numeric NOT NULL
);

CREATE TABLE IF NOT EXISTS korva_fis.mdfe_seguro_averbacao (
    id_mdfe_seguro_averbacao  numeric PRIMARY KEY,
    id_mdfe_seguro            numeric NOT NULL,
    numero_averbacao          varchar(60)
);

CREATE INDEX IF NOT EXISTS mdfe_seguro_averbacao_seguro ON korva_fis.mdfe_seguro_averbacao (id_mdfe_seguro);

CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_mdfe_seguro_averbacao;

ALTER TABLE korva_fis.cte
    ADD COLUMN IF NOT EXISTS arquivo_cte      text,
    ADD COLUMN IF NOT EXISTS xml_cancelamento text;
