-- Credits not yet identified and customers' advances, as the settlement's
-- advance warning reads them.
CREATE TABLE IF NOT EXISTS korva_fin.credito_indefinido (
    sequencial_credito_indefinido  numeric PRIMARY KEY,
    tipo                           varchar(1) NOT NULL,
    codigo_cliente                 numeric,
    sequencial_movimento_bancario  numeric,
    valor                          numeric(15,2),
    data_identificacao             timestamp(0),
    data_estorno                   timestamp(0)
);

CREATE INDEX IF NOT EXISTS credito_indefinido_cliente ON korva_fin.credito_indefinido (codigo_cliente);
