-- A title receipt written against an unidentified bank credit.
CREATE TABLE korva_fin.credito_identificado (
    id_credito_identificado        numeric PRIMARY KEY,
    id_credito_indefinido          numeric,
    sequencial_recebimento_titulo  numeric
);
CREATE INDEX credito_identificado_recebimento ON korva_fin.credito_identificado (sequencial_recebimento_titulo);
CREATE SEQUENCE korva_fin.sq_credito_identificado;
