-- The payment modality window: the columns it writes on a modality row, the
-- supplier's account and PIX key, the workstation's bar-code reader and the
-- database lists of the paying banks' codes.
ALTER TABLE korva_fin.titulo_pagar_modalidade
    ADD COLUMN IF NOT EXISTS codigo_banco_modalidade numeric,
    ADD COLUMN IF NOT EXISTS descricao_modalidade varchar(120),
    ADD COLUMN IF NOT EXISTS codigo_empresa_local numeric,
    ADD COLUMN IF NOT EXISTS id_parametro_pagamento_inss numeric,
    ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
    ADD COLUMN IF NOT EXISTS id_tipo_codbar numeric,
    ADD COLUMN IF NOT EXISTS finalidade_ted varchar(5);

CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_titulo_pagar_modalidade;

ALTER TABLE korva_mat.fornecedor
    ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor varchar(20),
    ADD COLUMN IF NOT EXISTS tipo_conta varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_chave varchar(3),
    ADD COLUMN IF NOT EXISTS chave_pix varchar(100);

ALTER TABLE korva_fin.conta_corrente_entidade ADD COLUMN IF NOT EXISTS ativa numeric(1) DEFAULT 1;

CREATE TABLE IF NOT EXISTS korva_pcp.parametro_balanca (
    codigo_empresa          numeric NOT NULL,
    estacao                 varchar(60) NOT NULL,
    porta_leitor            varchar(100),
    bits_segundos_leitor    numeric,
    bits_dados_leitor       numeric,
    bits_parada_leitor      varchar(3),
    paridade_leitor         varchar(10),
    controle_fluxo_leitor   varchar(10),
    PRIMARY KEY (codigo_empresa, estacao)
);

CREATE TABLE IF NOT EXISTS korva_fin.codigo_pagamento_banco (
    codigo_banco      numeric NOT NULL,
    lista             varchar(1) NOT NULL CHECK (lista IN ('M', 'D', 'S', 'T')),
    codigo            varchar(5) NOT NULL,
    descricao         varchar(120) NOT NULL,
    tipo              varchar(20),
    envia_observacao  numeric(1) NOT NULL DEFAULT 0,
    PRIMARY KEY (codigo_banco, lista, codigo)
);
