-- The tax types allowed in a country.
CREATE TABLE korva_fis.pais_tipo_imposto (
    id_pais              numeric NOT NULL,
    codigo_tipo_imposto  numeric NOT NULL,
    PRIMARY KEY (id_pais, codigo_tipo_imposto)
);
