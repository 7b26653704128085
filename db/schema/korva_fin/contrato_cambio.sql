-- An exchange contract: a title of a contract (origin 'T') paid in a foreign
-- currency is valued at the contract's rate instead of the day's.
CREATE TABLE korva_fin.contrato_cambio (
    id_contrato_cambio  numeric PRIMARY KEY,
    numero_contrato     varchar(30),
    data_contrato       date,
    codigo_indice       numeric,
    valor_cambio        numeric(18,6)
);
