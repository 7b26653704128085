-- The entry categories a tax type is limited to.
CREATE TABLE korva_fis.tipo_imposto_categoria_entrada (
    sequencial_categoria_entrada  numeric NOT NULL,
    codigo_tipo_imposto           numeric NOT NULL,
    PRIMARY KEY (sequencial_categoria_entrada, codigo_tipo_imposto)
);
