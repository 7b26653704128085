-- Cheque numbers given up: a paid cheque cancelled or swapped for another
-- number, with the reason the clerk typed.
CREATE TABLE korva_fin.cheque_cancelado (
    id_cheque_cancelado        numeric PRIMARY KEY,
    sequencial_conta_corrente  numeric,
    numero_cheque              varchar(30),
    valor                      numeric(15,2),
    justificativa              varchar(200)
);

CREATE INDEX cheque_cancelado_conta ON korva_fin.cheque_cancelado (sequencial_conta_corrente, numero_cheque);
CREATE SEQUENCE korva_fin.sq_cheque_cancelado;
