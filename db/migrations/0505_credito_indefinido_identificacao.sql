-- The unidentified credit's own columns and its three links.
ALTER TABLE korva_fin.credito_indefinido ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric;
ALTER TABLE korva_fin.credito_indefinido ADD COLUMN IF NOT EXISTS origem varchar(1);
ALTER TABLE korva_fin.credito_indefinido ADD COLUMN IF NOT EXISTS tipo_criacao varchar(1);
ALTER TABLE korva_fin.credito_indefinido ADD COLUMN IF NOT EXISTS data_alteracao_tipo timestamp(0);
ALTER TABLE korva_fin.credito_indefinido ADD COLUMN IF NOT EXISTS cliente_primeira_identificacao numeric;
ALTER TABLE korva_fin.credito_indefinido ADD COLUMN IF NOT EXISTS usuario_estorno varchar(60);
ALTER TABLE korva_fin.credito_indefinido ADD COLUMN IF NOT EXISTS historico_bancario_devolucao numeric;
ALTER TABLE korva_fin.credito_indefinido ADD COLUMN IF NOT EXISTS especie_movimento_devolucao varchar(10);
ALTER TABLE korva_fin.credito_indefinido ADD COLUMN IF NOT EXISTS documento_devolucao varchar(30);
ALTER TABLE korva_fin.credito_indefinido ADD COLUMN IF NOT EXISTS data_devolucao timestamp(0);
ALTER TABLE korva_fin.credito_indefinido ADD COLUMN IF NOT EXISTS sequencial_movimento_devolucao numeric;
CREATE INDEX IF NOT EXISTS credito_indefinido_movimento ON korva_fin.credito_indefinido (sequencial_movimento_bancario);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_credito_indefinido START 1000;
CREATE TABLE IF NOT EXISTS korva_fin.credito_identificado (
    id_credito_identificado        numeric PRIMARY KEY,
    sequencial_credito_indefinido  numeric NOT NULL,
    -- korva_fin.recebimento_titulo.sequencial_recebimento_titulo
    id_recebimento_titulo          numeric NOT NULL
);

CREATE INDEX IF NOT EXISTS credito_identificado_credito ON korva_fin.credito_identificado (sequencial_credito_indefinido);
CREATE INDEX IF NOT EXISTS credito_identificado_recebimento ON korva_fin.credito_identificado (id_recebimento_titulo);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_credito_identificado;
CREATE TABLE IF NOT EXISTS korva_fin.credito_identificado_cheque (
    id_credito_identificado_cheque numeric PRIMARY KEY,
    sequencial_credito_indefinido  numeric NOT NULL,
    sequencial_cheque_pre          numeric NOT NULL,
    valor_liquido                  numeric(15,2)
);

CREATE INDEX IF NOT EXISTS credito_identificado_cheque_credito ON korva_fin.credito_identificado_cheque (sequencial_credito_indefinido);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_credito_identificado_cheque;
CREATE TABLE IF NOT EXISTS korva_fin.credito_identificado_devolucao (
    id_credito_identificado_devolucao numeric PRIMARY KEY,
    sequencial_credito_indefinido     numeric NOT NULL,
    sequencial_movimento_bancario     numeric NOT NULL
);

CREATE INDEX IF NOT EXISTS credito_identificado_devolucao_credito ON korva_fin.credito_identificado_devolucao (sequencial_credito_indefinido);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_credito_identificado_devolucao;
SELECT korva.cria_esquema('pkg_credito_indefinido');
