-- Post-dated cheques received from customers.
CREATE TABLE korva_fin.cheque_pre (
    sequencial_cheque_pre  numeric PRIMARY KEY,
    numero_cheque          varchar(20),
    codigo_banco           numeric,
    codigo_agencia         varchar(10),
    conta                  varchar(20),
    valor                  numeric(15,2),
    data_vencimento        date,
    codigo_empresa         numeric,
    codigo_cliente         numeric,
    -- The cheque's currency (korva_fin.indice); none: the company's own.
    codigo_indice          numeric,
    codigo_barra           varchar(60),
    -- Interest per day late, charged when a settlement type computes it.
    mora_diaria            numeric(15,2),
    -- Written by the database from the cheque's movements
    -- (korva_fin.movimento_cheque_pre): the gross settled and the day the
    -- cheque was settled in full.
    valor_baixado          numeric(15,2),
    data_baixa             date
);

CREATE SEQUENCE korva_fin.sq_cheque_pre;
