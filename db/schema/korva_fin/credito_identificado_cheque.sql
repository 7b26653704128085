-- A post-dated cheque that identifies (part of) an unidentified credit.
CREATE TABLE korva_fin.credito_identificado_cheque (
    id_credito_identificado_cheque numeric PRIMARY KEY,
    sequencial_credito_indefinido  numeric NOT NULL,
    sequencial_cheque_pre          numeric NOT NULL,
    valor_liquido                  numeric(15,2),
    -- The credit's bank movement, on which the cheque's movement was written.
    sequencial_movimento_bancario  numeric
);

CREATE INDEX credito_identificado_cheque_credito ON korva_fin.credito_identificado_cheque (sequencial_credito_indefinido);
CREATE SEQUENCE korva_fin.sq_credito_identificado_cheque;
