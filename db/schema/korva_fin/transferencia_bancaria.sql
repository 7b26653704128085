-- Transfers between two accounts (the cash register's "Transferência"): the
-- origin and destination accounts, the history it was booked under and the
-- direction seen from the origin (0 sent, 1 received).
CREATE TABLE korva_fin.transferencia_bancaria (
    id_transferencia_bancaria      numeric PRIMARY KEY,
    sequencial_conta_origem        numeric,
    sequencial_conta_destino       numeric,
    codigo_historico_bancario      numeric,
    documento                      varchar(20),
    complemento                    varchar(40),
    valor                          numeric(15,2),
    tipo                           numeric(1),
    usuario                        varchar(60),
    data                           timestamp(0)
);

CREATE SEQUENCE korva_fin.sq_transferencia_bancaria;
