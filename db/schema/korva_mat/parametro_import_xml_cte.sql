-- What a CT-e value component is taken in as, per entry category.
CREATE TABLE korva_mat.parametro_import_xml_cte (
    id_parametro_import_xml_cte   numeric PRIMARY KEY,
    sequencial_categoria_entrada  numeric NOT NULL,
    material_descricao_de         varchar(100) NOT NULL,
    codigo_material               numeric,
    unidade_medida                varchar(6),
    cst_icms                      varchar(3),
    aliquota_icms                 numeric(7,2),
    cst_ipi                       varchar(3),
    aliquota_ipi                  numeric(7,2),
    cst_pis_cofins                varchar(2),
    aliquota_pis                  numeric(7,4),
    aliquota_cofins               numeric(7,4)
);

CREATE INDEX parametro_import_xml_cte_descricao
    ON korva_mat.parametro_import_xml_cte (sequencial_categoria_entrada, upper(material_descricao_de));

CREATE SEQUENCE korva_mat.sq_parametro_import_xml_cte;
