-- How many stock units of a material one unit of another measure holds.
CREATE TABLE korva_mat.conversao_unidade_material (
    codigo_material        numeric NOT NULL,
    codigo_unidade_medida  varchar(6) NOT NULL,
    fator                  numeric(15,6) NOT NULL,
    -- 1 on the material's default unit, whose factor an import never changes.
    unidade_default        numeric(1) DEFAULT 0,
    PRIMARY KEY (codigo_material, codigo_unidade_medida)
);
