-- Factoring companies titles receivable are negotiated with.
CREATE TABLE korva_fin.factoring (
    codigo_factoring  numeric PRIMARY KEY,
    nome              varchar(100)
);
