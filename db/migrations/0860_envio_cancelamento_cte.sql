-- The CT-e send, its situations and the cancellation records of CT-e and NF-e.
SELECT korva.cria_esquema('pkg_cte');
ALTER TABLE korva_fis.cte
    ADD COLUMN IF NOT EXISTS fechado                       numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS contingencia_data             timestamp(0),
    ADD COLUMN IF NOT EXISTS contingencia_justificativa    varchar(256),
    ADD COLUMN IF NOT EXISTS data_autorizacao              timestamp(0),
    ADD COLUMN IF NOT EXISTS numero_protocolo              varchar(30),
    ADD COLUMN IF NOT EXISTS usuario_transmissao           varchar(60),
    ADD COLUMN IF NOT EXISTS arquivo_cte                   text,
    ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento varchar(30),
    ADD COLUMN IF NOT EXISTS justificativa_cancelamento    varchar(255),
    ADD COLUMN IF NOT EXISTS usuario_cancelamento          varchar(60),
    ADD COLUMN IF NOT EXISTS xml_cancelamento              text,
    ADD COLUMN IF NOT EXISTS data_cancelamento             timestamp(0);
ALTER TABLE korva_nfe.nota_fiscal
    ADD COLUMN IF NOT EXISTS justificativa_cancelamento varchar(255),
    ADD COLUMN IF NOT EXISTS motivo_cancelamento        varchar(255);
CREATE TABLE IF NOT EXISTS korva_fis.cte_titulo_receber (
    id_cte                     numeric NOT NULL,
    sequencial_titulo_receber  numeric NOT NULL,
    PRIMARY KEY (id_cte, sequencial_titulo_receber)
);
