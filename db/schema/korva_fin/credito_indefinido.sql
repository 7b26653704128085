-- Credits that came into a bank account before they were known: 'I' not yet
-- identified, 'A' a customer's advance, 'V' a return. Only what the
-- settlement's advance warning reads for now.
CREATE TABLE korva_fin.credito_indefinido (
    sequencial_credito_indefinido  numeric PRIMARY KEY,
    tipo                           varchar(1) NOT NULL,
    codigo_cliente                 numeric,
    sequencial_movimento_bancario  numeric,
    valor                          numeric(15,2),
    data_identificacao             timestamp(0),
    data_estorno                   timestamp(0)
);

CREATE INDEX credito_indefinido_cliente ON korva_fin.credito_indefinido (codigo_cliente);
