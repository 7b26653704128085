-- Exchange contracts, whose rate values the contract titles in the titles list.
CREATE TABLE korva_fin.contrato_cambio (
    id_contrato_cambio  numeric PRIMARY KEY,
    numero_contrato     varchar(30),
    data_contrato       date,
    codigo_indice       numeric,
    valor_cambio        numeric(18,6)
);
