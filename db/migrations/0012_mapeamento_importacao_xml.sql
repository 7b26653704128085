-- Item mapping of the NF-e and CT-e import: materials, their units,
-- warehouses and stock, and what earlier imports remembered per category.
CREATE TABLE IF NOT EXISTS korva_mat.almoxarifado (
    codigo_almoxarifado  numeric PRIMARY KEY,
    nome                 varchar(50),
    codigo_empresa       numeric
);
CREATE TABLE IF NOT EXISTS korva_mat.estoque (
    codigo_material      numeric NOT NULL,
    codigo_almoxarifado  numeric NOT NULL,
    ativo                numeric(1) DEFAULT 1,
    PRIMARY KEY (codigo_material, codigo_almoxarifado)
);
CREATE TABLE IF NOT EXISTS korva_mat.conversao_unidade_material (
    codigo_material        numeric NOT NULL,
    codigo_unidade_medida  varchar(6) NOT NULL,
    fator                  numeric(15,6) NOT NULL,
    PRIMARY KEY (codigo_material, codigo_unidade_medida)
);
CREATE TABLE IF NOT EXISTS korva_mat.unidade_medida (
    codigo_unidade_medida  varchar(6) PRIMARY KEY,
    descricao              varchar(60)
);
CREATE TABLE IF NOT EXISTS korva_mat.material_fornecedor (
    codigo_fornecedor           numeric NOT NULL,
    codigo_material_fornecedor  varchar(60) NOT NULL,
    codigo_material             numeric NOT NULL,
    PRIMARY KEY (codigo_fornecedor, codigo_material_fornecedor)
);
CREATE TABLE IF NOT EXISTS korva_mat.depara_natureza_operacao (
    sequencial_categoria_entrada   numeric NOT NULL,
    codigo_natureza_operacao_de    varchar(4) NOT NULL,
    codigo_natureza_operacao_para  varchar(4),
    PRIMARY KEY (sequencial_categoria_entrada, codigo_natureza_operacao_de)
);
CREATE TABLE IF NOT EXISTS korva_mat.depara_situacao_tributaria (
    sequencial_categoria_entrada  numeric NOT NULL,
    codigo_st_de                  varchar(3) NOT NULL,
    codigo_st_para                varchar(3),
    PRIMARY KEY (sequencial_categoria_entrada, codigo_st_de)
);
CREATE TABLE IF NOT EXISTS korva_mat.depara_situacao_tributaria_ipi (
    sequencial_categoria_entrada  numeric NOT NULL,
    codigo_situacao_ipi_de        varchar(3) NOT NULL,
    codigo_situacao_ipi_para      varchar(3),
    PRIMARY KEY (sequencial_categoria_entrada, codigo_situacao_ipi_de)
);
CREATE TABLE IF NOT EXISTS korva_mat.depara_st_pis_cofins (
    sequencial_categoria_entrada  numeric NOT NULL,
    codigo_st_pis_cofins_de       varchar(2) NOT NULL,
    codigo_st_pis_cofins_para     varchar(2),
    PRIMARY KEY (sequencial_categoria_entrada, codigo_st_pis_cofins_de)
);
CREATE TABLE IF NOT EXISTS korva_mat.parametro_import_xml_cte (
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

CREATE INDEX IF NOT EXISTS parametro_import_xml_cte_descricao
    ON korva_mat.parametro_import_xml_cte (sequencial_categoria_entrada, upper(material_descricao_de));

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_parametro_import_xml_cte;
CREATE TABLE IF NOT EXISTS korva_mat.material (
    codigo_material        numeric PRIMARY KEY,
    nome                   varchar(200),
    codigo_unidade_medida  varchar(6),
    utiliza_lote_validade  varchar(1)
);
ALTER TABLE korva_mat.material ADD COLUMN IF NOT EXISTS situacao varchar(1);
ALTER TABLE korva_mat.material ADD COLUMN IF NOT EXISTS aplicacao_direta numeric(1);
ALTER TABLE korva_mat.material ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric;
ALTER TABLE korva_mat.material ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric;
ALTER TABLE korva_mat.material ADD COLUMN IF NOT EXISTS codigo_produto_importacao varchar(60);
ALTER TABLE korva_mat.natureza_operacao ADD COLUMN IF NOT EXISTS nome varchar(100);
ALTER TABLE korva_mat.natureza_operacao ADD COLUMN IF NOT EXISTS operacao varchar(1);
CREATE TABLE IF NOT EXISTS korva_mat.item_compra (
    id_item_compra       numeric PRIMARY KEY,
    ano_ordem_compra     numeric NOT NULL,
    numero_ordem_compra  numeric NOT NULL,
    codigo_material      numeric NOT NULL,
    tipo_aplicacao       varchar(1)
);
CREATE INDEX IF NOT EXISTS item_compra_ordem ON korva_mat.item_compra (ano_ordem_compra, numero_ordem_compra);
