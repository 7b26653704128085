-- The cash register's transfers and the fiscal-period check of settlements.
ALTER TABLE korva_fin.historico_bancario ADD COLUMN transferencia numeric(1) DEFAULT 0;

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

SELECT korva.cria_esquema('pkg_fechamento');
GRANT ALL ON korva_fin.transferencia_bancaria TO korva_user;
GRANT ALL ON korva_fin.sq_transferencia_bancaria TO korva_user;
