-- Paying titles payable with received cheques: the cheques' company, customer,
-- bar code and write-off, and the cheque write-off transactions.
ALTER TABLE korva_fin.cheque_pre
    ADD COLUMN IF NOT EXISTS codigo_empresa_local numeric,
    ADD COLUMN IF NOT EXISTS codigo_cliente numeric,
    ADD COLUMN IF NOT EXISTS codigo_barra varchar(60),
    ADD COLUMN IF NOT EXISTS data_baixa date,
    ADD COLUMN IF NOT EXISTS valor_baixado numeric(15,2),
    ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric,
    ADD COLUMN IF NOT EXISTS codigo_empenho numeric;
CREATE INDEX IF NOT EXISTS cheque_pre_numero ON korva_fin.cheque_pre (numero_cheque);
CREATE INDEX IF NOT EXISTS cheque_pre_codigo_barra ON korva_fin.cheque_pre (codigo_barra);
CREATE INDEX IF NOT EXISTS cheque_pre_cliente ON korva_fin.cheque_pre (codigo_cliente);
CREATE INDEX IF NOT EXISTS cheque_pre_vencimento ON korva_fin.cheque_pre (data_vencimento);

CREATE TABLE IF NOT EXISTS korva_fin.transacao_liquidacao_cheque (
    id_transacao_liquidacao_cheque  numeric PRIMARY KEY,
    id_transacao_pagamento          numeric,
    codigo_empresa                  numeric,
    codigo_empresa_local            numeric,
    data_base                       date,
    usuario                         varchar(60),
    data_criacao                    timestamp(0)
);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_transacao_liquidacao_cheque;
CREATE TABLE IF NOT EXISTS korva_fin.transacao_liquidacao_cheque_pre (
    id_transacao_liquidacao_cheque  numeric NOT NULL,
    sequencial_cheque_pre           numeric NOT NULL,
    valor_baixado                   numeric(15,2),
    PRIMARY KEY (id_transacao_liquidacao_cheque, sequencial_cheque_pre)
);
CREATE TABLE IF NOT EXISTS korva_fin.transacao_tipo_baixa_cheque (
    id_transacao_tipo_baixa         numeric PRIMARY KEY,
    id_transacao_liquidacao_cheque  numeric NOT NULL,
    codigo_tipo_baixa               numeric,
    valor                           numeric(15,2),
    valor_troco_cheque              numeric(15,2)
);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_transacao_tipo_baixa_cheque;
CREATE INDEX IF NOT EXISTS transacao_tipo_baixa_cheque_liquidacao ON korva_fin.transacao_tipo_baixa_cheque (id_transacao_liquidacao_cheque);
SELECT korva.cria_esquema('pkg_cheque_pre');
SELECT korva.cria_esquema('pkg_transacao_liquidacao_chq');
