-- A bank statement of an account on one day; SITUACAO 'C' once reconciled.
CREATE TABLE korva_fin.extrato_bancario (
    id_extrato_bancario        numeric PRIMARY KEY,
    sequencial_conta_corrente  numeric NOT NULL,
    data_movimento             date NOT NULL,
    situacao                   varchar(1)
);
CREATE INDEX extrato_bancario_conta ON korva_fin.extrato_bancario (sequencial_conta_corrente, data_movimento);
CREATE SEQUENCE korva_fin.sq_extrato_bancario;
