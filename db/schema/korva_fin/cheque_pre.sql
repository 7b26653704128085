-- Post-dated cheques received from customers.
CREATE TABLE korva_fin.cheque_pre (
    sequencial_cheque_pre  numeric PRIMARY KEY,
    codigo_empresa         numeric,
    numero_cheque          varchar(20),
    codigo_banco           numeric,
    codigo_agencia         varchar(10),
    conta                  varchar(20),
    valor                  numeric(15,2),
    data_vencimento        date
);
