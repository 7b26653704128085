-- A bank movement that returns (part of) an unidentified credit.
CREATE TABLE korva_fin.credito_identificado_devolucao (
    id_credito_identificado_devolucao numeric PRIMARY KEY,
    sequencial_credito_indefinido     numeric NOT NULL,
    sequencial_movimento_bancario     numeric NOT NULL
);

CREATE INDEX credito_identificado_devolucao_credito ON korva_fin.credito_identificado_devolucao (sequencial_credito_indefinido);
CREATE SEQUENCE korva_fin.sq_credito_identificado_devolucao;
