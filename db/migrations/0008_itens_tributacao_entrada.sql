-- Items, tax lines and their registries: the item columns the totals, the
-- checks and the tax generation read, the tax lines with their sequence,
-- the cost-object split, materials with unit conversions, taxation types
-- and tax situations of IPI and PIS/COFINS, withholding codes, warehouses
-- and the materials kept in them, and the rows that depend on an item.

SELECT korva.cria_esquema(s)
  FROM unnest(ARRAY['pkg_tributacao_entrada', 'pkg_item_entrada', 'pkg_conta_corrente_estoque']) AS s;

ALTER TABLE korva_mat.item_entrada
    ADD COLUMN sequencial_material           numeric,
    ADD COLUMN codigo_material               numeric,
    ADD COLUMN codigo_almoxarifado           numeric,
    ADD COLUMN codigo_natureza_operacao      numeric,
    ADD COLUMN quantidade_conversao          numeric(15,4),
    ADD COLUMN quantidade_und                numeric(15,4),
    ADD COLUMN unidade_entrada               varchar(6),
    ADD COLUMN codigo_unidade_medida         varchar(6),
    ADD COLUMN quantidade                    numeric(15,4),
    ADD COLUMN quantidade_caixa              numeric(15,4),
    ADD COLUMN valor_unitario_item           numeric(20,7),
    ADD COLUMN valor_mercadoria              numeric(15,2),
    ADD COLUMN valor_unitario                numeric(20,7),
    ADD COLUMN percentual_desconto_item      numeric(15,2),
    ADD COLUMN valor_desconto_item           numeric(15,2),
    ADD COLUMN nao_considera_desconto        numeric(1),
    ADD COLUMN acrescimo_nota                numeric(15,2),
    ADD COLUMN valor_frete                   numeric(15,2),
    ADD COLUMN codigo_situacao_tributaria    varchar(3),
    ADD COLUMN icms                          numeric(7,2),
    ADD COLUMN reducao_icms                  numeric(15,4),
    ADD COLUMN base_calculo_icms             numeric(15,2),
    ADD COLUMN valor_icms_nfe                numeric(15,2),
    ADD COLUMN icms_diferido                 numeric(15,4),
    ADD COLUMN credita_icms                  numeric(1),
    ADD COLUMN valor_icms_destacado_nfe      numeric(15,2),
    ADD COLUMN base_calculo_icms_st          numeric(15,2),
    ADD COLUMN aliquota_icms_st              numeric(7,2),
    ADD COLUMN aliquota_reducao_icms_st      numeric(15,4),
    ADD COLUMN valor_icms_st                 numeric(15,2),
    ADD COLUMN formato_icms_st_retido        numeric(1),
    ADD COLUMN base_calculo_icms_st_retido   numeric(15,2),
    ADD COLUMN aliquota_icms_st_retido       numeric(7,2),
    ADD COLUMN aliquota_red_icms_st_retido   numeric(7,2),
    ADD COLUMN valor_icms_st_retido          numeric(15,2),
    ADD COLUMN situacao_tributaria_ipi       varchar(3),
    ADD COLUMN ipi                           numeric(7,2),
    ADD COLUMN base_calculo_ipi              numeric(15,2),
    ADD COLUMN valor_ipi                     numeric(15,2),
    ADD COLUMN valor_ipi_nfe                 numeric(15,2),
    ADD COLUMN destaca_ipi_base_calculo_icms numeric(1),
    ADD COLUMN credita_ipi                   numeric(1),
    ADD COLUMN situacao_tributaria_pis       varchar(3),
    ADD COLUMN situacao_tributaria_cofins    varchar(3),
    ADD COLUMN aliquota_percentual_pis       numeric(9,4),
    ADD COLUMN aliquota_percentual_cofins    numeric(9,4),
    ADD COLUMN aliquota_pis                  numeric(9,4),
    ADD COLUMN aliquota_cofins               numeric(9,4),
    ADD COLUMN base_calculo_pis              numeric(15,2),
    ADD COLUMN base_calculo_cofins           numeric(15,2),
    ADD COLUMN valor_pis_nfe                 numeric(15,2),
    ADD COLUMN valor_cofins_nfe              numeric(15,2),
    ADD COLUMN credita_pis                   numeric(1),
    ADD COLUMN credita_cofins                numeric(1),
    ADD COLUMN aliquota_iss                  numeric(7,2),
    ADD COLUMN base_calculo_iss              numeric(15,2),
    ADD COLUMN valor_iss                     numeric(15,2),
    ADD COLUMN diferencial_aliquota          numeric(7,2),
    ADD COLUMN base_diferencial_aliquota     numeric(15,2),
    ADD COLUMN valor_diferencial_aliquota    numeric(15,2),
    ADD COLUMN aliquota_icms_interno         numeric(7,2),
    ADD COLUMN credita_diferencial_aliquota  numeric(1),
    ADD COLUMN valor_imposto_importacao      numeric(15,2),
    ADD COLUMN base_calculo_importacao       numeric(15,2),
    ADD COLUMN despesas_aduaneiras           numeric(15,2),
    ADD COLUMN iof                           numeric(15,2),
    ADD COLUMN tipo_di                       numeric(1),
    ADD COLUMN numero_di                     varchar(20),
    ADD COLUMN data_registro_di              date,
    ADD COLUMN id_entidade_exportador        numeric,
    ADD COLUMN uf_desembaraco                varchar(2),
    ADD COLUMN local_desembaraco             varchar(60),
    ADD COLUMN data_desembaraco              date,
    ADD COLUMN tributacao_alterada_manual    numeric(1),
    ADD COLUMN liberado_valor_icms_nfe       numeric(1),
    ADD COLUMN liberado_valor_ipi_nfe        numeric(1),
    ADD COLUMN liberado_valor_pis_nfe        numeric(1),
    ADD COLUMN liberado_valor_cofins_nfe     numeric(1),
    ADD COLUMN liberado_valor_iss            numeric(1),
    ADD COLUMN aplicacao_direta              numeric(1),
    ADD COLUMN gerar_ciap_bem                numeric(1),
    ADD COLUMN valor_base_ciap_bem           numeric(15,3),
    ADD COLUMN valor_original_ciap_bem       numeric(15,2),
    ADD COLUMN numero_parcela_ciap_bem       numeric,
    ADD COLUMN imprime_obs_livros            numeric(1),
    ADD COLUMN imprime_obs_cst_icms_nota     varchar(3),
    ADD COLUMN imprime_obs_aliquota_icms     numeric(7,2),
    ADD COLUMN imprime_obs_aliquota_reducao  numeric(7,2),
    ADD COLUMN imprime_obs_base_calculo_icms numeric(15,2),
    ADD COLUMN imprime_obs_valor_icms        numeric(15,2),
    ADD COLUMN sequencial_nota_saida         numeric,
    ADD COLUMN operacao_st_dief              numeric;

CREATE SEQUENCE korva_mat.sq_item_entrada;

ALTER TABLE korva.config_korva
    ADD COLUMN compra_grade numeric(1);

ALTER TABLE korva_mat.categoria_nota_entrada
    ADD COLUMN credita_icms                  numeric(1),
    ADD COLUMN credita_ipi                   numeric(1),
    ADD COLUMN credita_diferencial_aliquota  numeric(1),
    ADD COLUMN ressarcimento_st              numeric(1),
    ADD COLUMN objeto_custo_item_nota_entrada numeric(1);

ALTER TABLE korva_fis.situacao_tributaria
    ADD COLUMN codigo_tipo_tributacao  numeric,
    ADD COLUMN substituicao_tributaria numeric(1),
    ADD COLUMN codigo_tipo_reducao     numeric;

ALTER TABLE korva_mat.natureza_operacao
    ADD COLUMN nome     varchar(100),
    ADD COLUMN operacao varchar(1);

ALTER TABLE korva_mat.parametro_materiais
    ADD COLUMN gerar_titulo_pagar_difal numeric(1);

CREATE TABLE korva_mat.tributacao_entrada (
    sequencial_tributacao_entrada  numeric PRIMARY KEY,
    sequencial_nota_entrada        numeric NOT NULL,
    codigo_tipo_imposto            numeric,
    codigo_tipo_tributacao         numeric,
    codigo_natureza_operacao       numeric,
    base_calculo                   numeric(15,2),
    aliquota                       numeric(9,4),
    imposto_creditado              numeric(15,2),
    reducao_base_icms              numeric(15,4),
    imposto_calculado              numeric(15,2),
    aliquota_icms_corresp          numeric(9,4),
    -- Set on the DIFAL line (ICMS, taxation type 4).
    diferencial_aliquota           numeric(7,2),
    id_tributacao_base             numeric,
    observacoes                    varchar(500),
    origem                         varchar(1) CHECK (origem IN ('A', 'M')),
    -- 1: shown on the document; 0: withheld at source.
    destacado                      numeric(1),
    id_tipo_retencao_irrf          numeric,
    liberado_imposto_creditado     numeric(1)
);

CREATE INDEX tributacao_entrada_nota ON korva_mat.tributacao_entrada (sequencial_nota_entrada);

CREATE SEQUENCE korva_mat.sq_tributacao_entrada;

CREATE TABLE korva_mat.objeto_custo_item_entrada (
    id_objeto_custo_item_entrada  numeric PRIMARY KEY,
    sequencial_nota_entrada       numeric NOT NULL,
    codigo_material               numeric,
    codigo_almoxarifado           numeric,
    codigo_objeto_custo           numeric,
    id_bem                        numeric,
    valor                         numeric(15,2)
);

CREATE INDEX objeto_custo_item_entrada_nota
    ON korva_mat.objeto_custo_item_entrada (sequencial_nota_entrada, codigo_material, codigo_almoxarifado);

CREATE TABLE korva_mat.material (
    codigo_material        numeric PRIMARY KEY,
    nome                   varchar(200),
    codigo_unidade_medida  varchar(6),
    -- 'S': the material is kept in batches with a validity date.
    utiliza_lote_validade  varchar(1)
);

CREATE TABLE korva_mat.conversao_unidade_material (
    codigo_material        numeric NOT NULL,
    codigo_unidade_medida  varchar(6) NOT NULL,
    fator                  numeric(15,6) NOT NULL,
    PRIMARY KEY (codigo_material, codigo_unidade_medida)
);

CREATE TABLE korva_fis.tipo_tributacao (
    codigo_tipo_tributacao  numeric PRIMARY KEY,
    descricao               varchar(40) NOT NULL
);

INSERT INTO korva_fis.tipo_tributacao (codigo_tipo_tributacao, descricao) VALUES
    (1, 'Tributado'), (2, 'Isentas'), (3, 'Outras'), (4, 'Diferença'), (5, 'Substituição Tributária');

CREATE TABLE korva_fis.situacao_tributaria_ipi (
    codigo_situacao_ipi      varchar(3) PRIMARY KEY,
    codigo_tipo_tributacao   numeric,
    -- 'E' entry, 'S' exit.
    operacao                 varchar(1),
    tributado_aliquota_zero  numeric(1)
);

CREATE TABLE korva_fis.situacao_tributaria_pis_cofins (
    codigo_situacao_tributaria  varchar(3) PRIMARY KEY,
    codigo_tipo_tributacao      numeric,
    operacao                    varchar(1),
    tributado_aliquota_zero     numeric(1),
    permite_pessoa_fisica       numeric(1)
);

CREATE TABLE korva_fis.tipo_retencao_irrf (
    id_tipo_retencao_irrf  numeric PRIMARY KEY,
    codigo_retencao        numeric,
    descricao              varchar(200)
);

CREATE TABLE korva_mat.almoxarifado (
    codigo_almoxarifado  numeric PRIMARY KEY,
    nome                 varchar(50),
    codigo_empresa       numeric
);

CREATE TABLE korva_mat.estoque (
    codigo_material      numeric NOT NULL,
    codigo_almoxarifado  numeric NOT NULL,
    ativo                numeric(1) DEFAULT 1,
    PRIMARY KEY (codigo_material, codigo_almoxarifado)
);

CREATE TABLE korva_mat.item_entrada_adicao (
    id_item_entrada_adicao  numeric PRIMARY KEY,
    sequencial_item_entrada  numeric NOT NULL
);

CREATE INDEX item_entrada_adicao_item ON korva_mat.item_entrada_adicao (sequencial_item_entrada);

CREATE TABLE korva_mat.item_entrada_bem (
    id_item_entrada_bem  numeric PRIMARY KEY,
    sequencial_item_entrada  numeric NOT NULL
);

CREATE INDEX item_entrada_bem_item ON korva_mat.item_entrada_bem (sequencial_item_entrada);

CREATE TABLE korva_fis.localizacao_bem (
    id_localizacao_bem  numeric PRIMARY KEY,
    sequencial_item_entrada  numeric NOT NULL
);

CREATE INDEX localizacao_bem_item ON korva_fis.localizacao_bem (sequencial_item_entrada);

CREATE TABLE korva_mat.item_entrada_bem_ciap (
    id_item_entrada_bem_ciap  numeric PRIMARY KEY,
    sequencial_item_entrada  numeric NOT NULL
);

CREATE INDEX item_entrada_bem_ciap_item ON korva_mat.item_entrada_bem_ciap (sequencial_item_entrada);

CREATE TABLE korva_mat.lote_validade (
    id_lote_validade         numeric PRIMARY KEY,
    sequencial_item_entrada  numeric NOT NULL,
    quantidade               numeric(15,4),
    etiqueta_impressa        numeric(1)
);

CREATE INDEX lote_validade_item ON korva_mat.lote_validade (sequencial_item_entrada);

CREATE TABLE korva_mat.conta_corrente_estoque_ajuste (
    id_conta_corrente_estoque_ajuste  numeric PRIMARY KEY,
    sequencial_nota_entrada           numeric NOT NULL,
    codigo_material                   numeric NOT NULL,
    quantidade                        numeric(15,4)
);
