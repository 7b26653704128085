-- A supplier's product code, as the supplier writes it, and the material it
-- was taken in as. A supplier keeps one code per own material; one code may
-- have been taken in as several materials over time.
CREATE SEQUENCE korva_mat.sq_material_fornecedor;
CREATE TABLE korva_mat.material_fornecedor (
    codigo_fornecedor               numeric NOT NULL,
    codigo_material_fornecedor      varchar(60) NOT NULL,
    codigo_material                 numeric NOT NULL,
    sequencial_material_fornecedor  numeric PRIMARY KEY DEFAULT nextval('korva_mat.sq_material_fornecedor'),
    descricao                       varchar(150),
    codigo_unidade_medida           varchar(6)
);
CREATE INDEX material_fornecedor_codigo ON korva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor);
CREATE INDEX material_fornecedor_material ON korva_mat.material_fornecedor (codigo_material, codigo_fornecedor);
