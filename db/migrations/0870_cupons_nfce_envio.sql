-- The coupon set-up, tape log and send: the point of sale's manager settings,
-- its tills and the coupon's situation, reply and log columns.
CREATE TABLE IF NOT EXISTS korva_pdv.empresa (
    codigo_empresa  numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.empresa ADD COLUMN IF NOT EXISTS cgc varchar(20);

CREATE TABLE IF NOT EXISTS korva_pdv.parametros (
    codigo_empresa  numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.parametros
    ADD COLUMN IF NOT EXISTS edoc_usuario               varchar(60),
    ADD COLUMN IF NOT EXISTS edoc_host                  varchar(100),
    ADD COLUMN IF NOT EXISTS edoc_porta                 varchar(10),
    ADD COLUMN IF NOT EXISTS edoc_grupo                 varchar(60),
    ADD COLUMN IF NOT EXISTS edoc_senha                 varchar(60),
    ADD COLUMN IF NOT EXISTS edoc_serie_scan            varchar(10),
    ADD COLUMN IF NOT EXISTS edoc_motivos_contingencia  varchar(2000),
    ADD COLUMN IF NOT EXISTS edoc_delimitador           varchar(5),
    ADD COLUMN IF NOT EXISTS versao_xml_nfce            varchar(10),
    ADD COLUMN IF NOT EXISTS versao_xml                 varchar(10),
    ADD COLUMN IF NOT EXISTS impressoras_edoc           varchar(2000);

CREATE TABLE IF NOT EXISTS korva_pdv.parametros_venda (
    codigo_empresa  numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.parametros_venda ADD COLUMN IF NOT EXISTS serie varchar(5);

CREATE TABLE IF NOT EXISTS korva_pdv.pdv (
    sequencial_pdv  numeric PRIMARY KEY,
    codigo_empresa  numeric NOT NULL
);
ALTER TABLE korva_pdv.pdv
    ADD COLUMN IF NOT EXISTS nfce_impressora            varchar(100),
    ADD COLUMN IF NOT EXISTS forma_impressao            numeric,
    ADD COLUMN IF NOT EXISTS serie_nota                 varchar(5),
    ADD COLUMN IF NOT EXISTS contingencia_forma         varchar(60),
    ADD COLUMN IF NOT EXISTS tipo_emissao_contingencia  numeric,
    ADD COLUMN IF NOT EXISTS contingencia_motivo        varchar(2000);

ALTER TABLE korva_pdv.cupom
    ADD COLUMN IF NOT EXISTS sequencial_pdv           numeric,
    ADD COLUMN IF NOT EXISTS numero_cupom             numeric,
    ADD COLUMN IF NOT EXISTS situacao                 varchar(1) DEFAULT 'D',
    ADD COLUMN IF NOT EXISTS situacao_cupom_ignorado  varchar(1),
    ADD COLUMN IF NOT EXISTS tipo_emissao_nfce        numeric,
    ADD COLUMN IF NOT EXISTS id_transmitido           numeric,
    ADD COLUMN IF NOT EXISTS numero_protocolo         varchar(30),
    ADD COLUMN IF NOT EXISTS data_emissao             timestamp(0),
    ADD COLUMN IF NOT EXISTS data_autorizacao         timestamp(0),
    ADD COLUMN IF NOT EXISTS criacao_user             varchar(30),
    ADD COLUMN IF NOT EXISTS xml_sefaz                text,
    ADD COLUMN IF NOT EXISTS retorno_sefaz            text,
    ADD COLUMN IF NOT EXISTS log_operacao_venda       text,
    ADD COLUMN IF NOT EXISTS log_operacao_envio       text;
