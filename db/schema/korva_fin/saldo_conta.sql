-- What a current account moved on a day: the balance of the day is the one
-- before it less the debits plus the credits.
CREATE TABLE korva_fin.saldo_conta (
    sequencial_conta_corrente  numeric NOT NULL,
    data                       date NOT NULL,
    valor_debito               numeric(15,2),
    valor_credito              numeric(15,2),
    PRIMARY KEY (sequencial_conta_corrente, data)
);
