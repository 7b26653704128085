-- Bank movements with the columns the receipts, payments, cheques and credit
-- identification write, and the accounts' daily balances.
ALTER TABLE korva_fin.movimento_bancario
    ADD COLUMN codigo_empresa numeric,
    ADD COLUMN codigo_historico numeric,
    ADD COLUMN codigo_especie_movimento varchar(10),
    ADD COLUMN complemento varchar(100),
    ADD COLUMN nominal varchar(100),
    ADD COLUMN codigo_empenho varchar(30),
    ADD COLUMN codigo_objeto_custo numeric,
    ADD COLUMN sequencial_cobranca numeric,
    ADD COLUMN origem varchar(1),
    ADD COLUMN data_vencimento date,
    ADD COLUMN data_conciliacao date,
    ADD COLUMN usuario_estorno varchar(60),
    ADD COLUMN justificativa_estorno varchar(500),
    ADD COLUMN data_estorno date,
    ADD COLUMN imprime_recibo numeric(1);
CREATE INDEX movimento_bancario_conta ON korva_fin.movimento_bancario (sequencial_conta_corrente, data);
CREATE SEQUENCE korva_fin.sq_movimento_bancario;

CREATE TABLE korva_fin.saldo_conta (
    sequencial_conta_corrente  numeric NOT NULL,
    data                       date NOT NULL,
    valor_debito               numeric(15,2),
    valor_credito              numeric(15,2),
    PRIMARY KEY (sequencial_conta_corrente, data)
);
