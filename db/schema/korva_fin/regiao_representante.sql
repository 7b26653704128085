-- The agents of a sales region.
CREATE TABLE korva_fin.regiao_representante (
    sequencial_regiao_venda  numeric NOT NULL,
    codigo_representante     numeric NOT NULL,
    PRIMARY KEY (sequencial_regiao_venda, codigo_representante)
);
