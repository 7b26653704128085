-- What undoing a settlement reads: the bank movement a receipt kind made,
-- reconciled bank statements and rebates of bank-return receipts.
ALTER TABLE korva_fin.transacao_baixas_efetuadas ADD COLUMN IF NOT EXISTS sequencial_movimento_bancario numeric;
CREATE TABLE korva_fin.extrato_bancario (
    id_extrato_bancario        numeric PRIMARY KEY,
    sequencial_conta_corrente  numeric NOT NULL,
    data_movimento             date NOT NULL,
    situacao                   varchar(1)
);
CREATE INDEX extrato_bancario_conta ON korva_fin.extrato_bancario (sequencial_conta_corrente, data_movimento);
CREATE SEQUENCE korva_fin.sq_extrato_bancario;
CREATE TABLE korva_fin.extrato_bancario_item (
    id_extrato_bancario_item  numeric PRIMARY KEY,
    id_extrato_bancario       numeric NOT NULL REFERENCES korva_fin.extrato_bancario,
    codigo_historico          numeric,
    valor                     numeric(15,2),
    documento                 varchar(30)
);
CREATE INDEX extrato_bancario_item_extrato ON korva_fin.extrato_bancario_item (id_extrato_bancario);
CREATE SEQUENCE korva_fin.sq_extrato_bancario_item;
CREATE TABLE korva_fin.relac_abatimento_cobranca (
    id_relac_abatimento_cobranca   numeric PRIMARY KEY,
    id_recebimento_titulo          numeric NOT NULL,
    sequencial_instrucao_receber   numeric
);
CREATE INDEX relac_abatimento_cobranca_recebimento ON korva_fin.relac_abatimento_cobranca (id_recebimento_titulo);
CREATE SEQUENCE korva_fin.sq_relac_abatimento_cobranca;
SELECT korva.cria_esquema('korva_fin');
