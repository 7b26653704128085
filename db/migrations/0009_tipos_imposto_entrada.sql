-- Tax types of incoming invoices: the types allowed per country and entry
-- category, their withholding codes, and the observation texts of tax lines.

ALTER TABLE korva_fis.pais
    ADD COLUMN id_pais numeric UNIQUE;

CREATE TABLE korva_fis.tipo_imposto (
    codigo_tipo_imposto         numeric PRIMARY KEY,
    descricao                   varchar(100),
    entrada                     numeric(1),
    retencao_fonte              numeric(1),
    base_calculo_cumulativa     numeric(1),
    incluir_dirf                numeric(1),
    tipo_aliquota_imp_retencao  varchar(1),
    aliquota_fixa_imp_retencao  numeric(9,4),
    permitir_todas_categorias   numeric(1)
);

CREATE TABLE korva_fis.pais_tipo_imposto (
    id_pais              numeric NOT NULL,
    codigo_tipo_imposto  numeric NOT NULL,
    PRIMARY KEY (id_pais, codigo_tipo_imposto)
);

CREATE TABLE korva_fis.tipo_imposto_categoria_entrada (
    sequencial_categoria_entrada  numeric NOT NULL,
    codigo_tipo_imposto           numeric NOT NULL,
    PRIMARY KEY (sequencial_categoria_entrada, codigo_tipo_imposto)
);

CREATE TABLE korva_fis.tipo_imposto_ret_permitido (
    codigo_tipo_imposto    numeric NOT NULL,
    id_tipo_retencao_irrf  numeric NOT NULL,
    PRIMARY KEY (codigo_tipo_imposto, id_tipo_retencao_irrf)
);

CREATE TABLE korva_mat.observacao_imposto (
    id_observacao_imposto         numeric PRIMARY KEY,
    sequencial_natureza_operacao  numeric,
    codigo_tipo_imposto           numeric,
    codigo_tipo_tributacao        numeric,
    codigo_empresa                numeric,
    observacao                    varchar(500)
);
