-- Credit types allowed for each nature of operation (CFOP).
CREATE TABLE korva_fis.tipo_credito_cfop (
    codigo_natureza_operacao  numeric NOT NULL,
    codigo_tipo_credito       numeric NOT NULL REFERENCES korva_fis.tipo_credito_pis_cofins (codigo_credito),
    PRIMARY KEY (codigo_natureza_operacao, codigo_tipo_credito)
);
