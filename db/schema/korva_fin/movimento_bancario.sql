-- Movements of the companies' current accounts.
CREATE TABLE korva_fin.movimento_bancario (
    sequencial_movimento_bancario  numeric PRIMARY KEY,
    sequencial_conta_corrente      numeric,
    data                           date,
    -- Kind of the movement's document (cheque, transfer, ...).
    especie                        varchar(10),
    documento                      varchar(30),
    valor                          numeric(15,2),
    -- 'C': reconciled with the bank statement.
    situacao                       varchar(1)
);
