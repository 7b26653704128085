-- Daily rates of the currency indexes (read by korva_fin.valor_indice).
CREATE TABLE korva_fin.indice_valor (
    codigo_indice  numeric NOT NULL,
    data           date NOT NULL,
    valor          numeric(18,6) NOT NULL,
    PRIMARY KEY (codigo_indice, data)
);
