-- The XML import's save: the header columns it writes, the document text kept
-- whole, the keys of the mapping memory and the municipality codes of cities.

SELECT korva.cria_esquema('pkg_ordem_transferencia');

ALTER TABLE korva_mat.nota_entrada
    ADD COLUMN IF NOT EXISTS base_icms                     numeric(15,2),
    ADD COLUMN IF NOT EXISTS aliquota_icms                 numeric(7,4),
    ADD COLUMN IF NOT EXISTS valor_icms                    numeric(15,2),
    ADD COLUMN IF NOT EXISTS isentos_icms                  numeric(15,2),
    ADD COLUMN IF NOT EXISTS outras_icms                   numeric(15,2),
    ADD COLUMN IF NOT EXISTS base_ipi                      numeric(15,2),
    ADD COLUMN IF NOT EXISTS aliquota_ipi                  numeric(7,4),
    ADD COLUMN IF NOT EXISTS isentos_ipi                   numeric(15,2),
    ADD COLUMN IF NOT EXISTS outras_ipi                    numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_transferido             numeric(15,2),
    ADD COLUMN IF NOT EXISTS usuario                       varchar(60),
    ADD COLUMN IF NOT EXISTS data_livro                    date,
    ADD COLUMN IF NOT EXISTS uf                            varchar(2),
    ADD COLUMN IF NOT EXISTS complemento                   numeric(1),
    ADD COLUMN IF NOT EXISTS impressao_base_icms           numeric(1),
    ADD COLUMN IF NOT EXISTS necessita_ajuste_manual       numeric(1),
    ADD COLUMN IF NOT EXISTS acerto_pessoa_juridica        numeric(15,2),
    ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric,
    ADD COLUMN IF NOT EXISTS arquivo_xml                   text;

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_material_fornecedor;
ALTER TABLE korva_mat.material_fornecedor
    ADD COLUMN sequencial_material_fornecedor numeric DEFAULT nextval('korva_mat.sq_material_fornecedor'),
    ADD COLUMN descricao                      varchar(150),
    ADD COLUMN codigo_unidade_medida          varchar(6);
UPDATE korva_mat.material_fornecedor
   SET sequencial_material_fornecedor = nextval('korva_mat.sq_material_fornecedor')
 WHERE sequencial_material_fornecedor IS NULL;
ALTER TABLE korva_mat.material_fornecedor DROP CONSTRAINT material_fornecedor_pkey;
ALTER TABLE korva_mat.material_fornecedor ADD PRIMARY KEY (sequencial_material_fornecedor);
CREATE INDEX material_fornecedor_codigo ON korva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor);
CREATE INDEX material_fornecedor_material ON korva_mat.material_fornecedor (codigo_material, codigo_fornecedor);

ALTER TABLE korva_mat.conversao_unidade_material ADD COLUMN unidade_default numeric(1) DEFAULT 0;

ALTER TABLE korva_mat.depara_natureza_operacao ADD COLUMN id_depara_natureza_operacao numeric;
CREATE SEQUENCE korva_mat.sq_depara_natureza_operacao;
ALTER TABLE korva_mat.depara_situacao_tributaria ADD COLUMN id_depara_st numeric;
CREATE SEQUENCE korva_mat.sq_depara_situacao_tributaria;
ALTER TABLE korva_mat.depara_situacao_tributaria_ipi ADD COLUMN id_depara_st_ipi numeric;
CREATE SEQUENCE korva_mat.sq_depara_st_ipi;
ALTER TABLE korva_mat.depara_st_pis_cofins ADD COLUMN id_depara_st_pis_cofins numeric;
CREATE SEQUENCE korva_mat.sq_depara_st_pis_cofins;

ALTER TABLE korva_fin.cidade ADD COLUMN codigo_municipio_ibge varchar(7);
