-- Products sold from a material, with their fiscal class.
CREATE TABLE korva_ven.produto (
    sequencial_produto       numeric PRIMARY KEY,
    codigo_material          numeric,
    id_classificacao_fiscal  numeric
);
