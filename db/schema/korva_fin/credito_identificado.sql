-- A title receipt that identifies (part of) an unidentified credit.
CREATE TABLE korva_fin.credito_identificado (
    id_credito_identificado        numeric PRIMARY KEY,
    sequencial_credito_indefinido  numeric NOT NULL,
    -- korva_fin.recebimento_titulo.sequencial_recebimento_titulo
    id_recebimento_titulo          numeric NOT NULL
);

CREATE INDEX credito_identificado_credito ON korva_fin.credito_identificado (sequencial_credito_indefinido);
CREATE INDEX credito_identificado_recebimento ON korva_fin.credito_identificado (id_recebimento_titulo);
CREATE SEQUENCE korva_fin.sq_credito_identificado;
