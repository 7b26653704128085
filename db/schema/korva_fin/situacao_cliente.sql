-- Customer situations.
CREATE TABLE korva_fin.situacao_cliente (
    sequencial_situacao_cliente  numeric PRIMARY KEY,
    descricao                    varchar(100)
);
