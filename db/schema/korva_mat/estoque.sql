-- The warehouses a material is kept in; ATIVO 0 closes one for the material.
CREATE TABLE korva_mat.estoque (
    codigo_material      numeric NOT NULL,
    codigo_almoxarifado  numeric NOT NULL,
    ativo                numeric(1) DEFAULT 1,
    PRIMARY KEY (codigo_material, codigo_almoxarifado)
);
