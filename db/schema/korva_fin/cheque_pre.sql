-- Post-dated cheques received from customers.
CREATE TABLE korva_fin.cheque_pre (
    sequencial_cheque_pre  numeric PRIMARY KEY,
    numero_cheque          varchar(20),
    codigo_banco           numeric,
    codigo_agencia         varchar(10),
    conta                  varchar(20),
    valor                  numeric(15,2),
    data_vencimento        date,
    codigo_empresa         numeric
);

CREATE SEQUENCE korva_fin.sq_cheque_pre;
