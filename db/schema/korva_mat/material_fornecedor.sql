-- A supplier's product code, as the supplier writes it, and the material it
-- was taken in as.
CREATE TABLE korva_mat.material_fornecedor (
    codigo_fornecedor           numeric NOT NULL,
    codigo_material_fornecedor  varchar(60) NOT NULL,
    codigo_material             numeric NOT NULL,
    PRIMARY KEY (codigo_fornecedor, codigo_material_fornecedor)
);
