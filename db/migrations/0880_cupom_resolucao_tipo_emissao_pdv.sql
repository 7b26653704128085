-- Coupons resolved and resent through the e-document manager, and the issue
-- type of the points of sale with its log.
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS sequencial_pdv numeric;
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS numero_cupom numeric;
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS criacao_user varchar(30);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS situacao varchar(1) DEFAULT 'D';
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS tipo_emissao_nfce numeric(2);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS situacao_cupom_ignorado varchar(1);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS resolver_contingencia_offline numeric(1) DEFAULT 0;
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS numero_protocolo varchar(60);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS data_autorizacao timestamp(0);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS cancelamento_data timestamp(0);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS cancelamento_motivo varchar(255);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS cancelamento_user varchar(30);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS situacao_ws_offline varchar(1);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS log_operacao_venda text;
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS log_operacao_envio varchar(4000);

CREATE TABLE IF NOT EXISTS korva_pdv.pdv (
    sequencial_pdv       numeric PRIMARY KEY,
    codigo_empresa       numeric NOT NULL
);
ALTER TABLE korva_pdv.pdv ADD COLUMN IF NOT EXISTS descricao varchar(60);
ALTER TABLE korva_pdv.pdv ADD COLUMN IF NOT EXISTS ativo numeric(1) DEFAULT 1;
ALTER TABLE korva_pdv.pdv ADD COLUMN IF NOT EXISTS modo_integracao varchar(10);
ALTER TABLE korva_pdv.pdv ADD COLUMN IF NOT EXISTS tipo_emissao varchar(2);
ALTER TABLE korva_pdv.pdv ADD COLUMN IF NOT EXISTS contingencia_data timestamp(0);
ALTER TABLE korva_pdv.pdv ADD COLUMN IF NOT EXISTS contingencia_motivo varchar(255);
ALTER TABLE korva_pdv.pdv ADD COLUMN IF NOT EXISTS contingencia_forma varchar(30);

CREATE SEQUENCE IF NOT EXISTS korva_pdv.sq_pdv_log_tipo_emissao;
CREATE TABLE IF NOT EXISTS korva_pdv.pdv_log_tipo_emissao (
    id_pdv_log_tipo_emissao  numeric PRIMARY KEY,
    sequencial_pdv           numeric NOT NULL,
    data                     timestamp(0) NOT NULL,
    motivo                   varchar(256),
    tipo_emissao             numeric(2),
    usuario                  varchar(30),
    id_usuario               numeric,
    contingencia_forma       varchar(30)
);

CREATE TABLE IF NOT EXISTS korva_pdv.parametros (
    codigo_empresa  numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.parametros ADD COLUMN IF NOT EXISTS edoc_motivos_contingencia varchar(2000);
