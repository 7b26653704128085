-- The cash register's log.
CREATE TABLE korva_fin.caixa_financeira (
    id_caixa_financeira        numeric PRIMARY KEY,
    sequencial_conta_corrente  numeric,
    valor                      numeric(15,2),
    tipo                       varchar(1),
    linha_impressa             varchar(400),
    sequencial                 numeric,
    usuario                    varchar(60),
    data                       timestamp(0)
);
CREATE INDEX caixa_financeira_conta ON korva_fin.caixa_financeira (sequencial_conta_corrente, id_caixa_financeira);
CREATE SEQUENCE korva_fin.sq_caixa_financeira;
