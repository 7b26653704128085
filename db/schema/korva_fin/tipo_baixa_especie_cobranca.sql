-- Receipt kinds barred for titles of a collection kind: a settlement of such
-- a title does not offer them.
CREATE TABLE korva_fin.tipo_baixa_especie_cobranca (
    codigo_tipo_baixa    numeric NOT NULL,
    id_especie_cobranca  numeric NOT NULL,
    PRIMARY KEY (codigo_tipo_baixa, id_especie_cobranca)
);
