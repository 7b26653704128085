-- The sales regions a database user types orders for.
CREATE TABLE korva_fin.regiao_usuario (
    sequencial_regiao_venda  numeric NOT NULL,
    usuario                  varchar(60) NOT NULL,
    PRIMARY KEY (sequencial_regiao_venda, usuario)
);
