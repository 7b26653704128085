-- The NFC-e parameters of a company's points of sale.
CREATE TABLE korva_pdv.parametros (
    codigo_empresa             numeric PRIMARY KEY,
    -- The contingency reasons offered, separated by ";".
    edoc_motivos_contingencia  varchar(2000)
);
