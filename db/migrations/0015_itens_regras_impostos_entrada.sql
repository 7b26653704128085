-- Items of incoming invoices: automatic entry tax rules, PIS/COFINS credit
-- types and bases per CFOP, fiscal classes, and the item columns of the
-- item form (credit, rules applied, price list, relief, injunction
-- deductions, social-security types).

CREATE TABLE korva_fis.classificacao_fiscal (
    id_classificacao_fiscal       numeric PRIMARY KEY,
    codigo_ncm                    varchar(10),
    descricao                     varchar(200),
    credito_presumido_pis_cofins  numeric(7,2)
);

CREATE TABLE korva_fis.tipo_credito_pis_cofins (
    codigo_credito  numeric PRIMARY KEY,
    descricao       varchar(200)
);

CREATE TABLE korva_fis.tipo_credito_cfop (
    codigo_natureza_operacao  numeric NOT NULL,
    codigo_tipo_credito       numeric NOT NULL REFERENCES korva_fis.tipo_credito_pis_cofins (codigo_credito),
    PRIMARY KEY (codigo_natureza_operacao, codigo_tipo_credito)
);

CREATE TABLE korva_fis.base_credito_pis_cofins (
    codigo_credito  numeric PRIMARY KEY,
    descricao       varchar(200)
);

CREATE TABLE korva_fis.base_credito_cfop (
    codigo_natureza_operacao  numeric NOT NULL,
    codigo_base_credito       numeric NOT NULL REFERENCES korva_fis.base_credito_pis_cofins (codigo_credito),
    PRIMARY KEY (codigo_natureza_operacao, codigo_base_credito)
);

CREATE TABLE korva_fis.parametro_imp_ent_icms (
    id_parametro_imp_ent_icms      numeric PRIMARY KEY,
    sequencial_categoria_entrada   numeric NOT NULL,
    uf_origem                      varchar(2) NOT NULL,
    uf_destino                     varchar(2) NOT NULL,
    natureza_estabelecimento       numeric(1),
    enquadramento_estabelecimento  numeric(1),
    id_classificacao_fiscal        numeric REFERENCES korva_fis.classificacao_fiscal (id_classificacao_fiscal),
    data_inicial                   date,
    data_final                     date,
    codigo_natureza_operacao       numeric,
    codigo_situacao_tributaria     varchar(3),
    aliquota                       numeric(7,2),
    aliquota_reducao               numeric(15,4),
    perc_st_interno                numeric(7,2),
    perc_st_mva                    numeric(7,2),
    perc_st_reducao                numeric(7,2),
    aliquota_diferimento           numeric(7,2),
    aliquota_diferencial           numeric(7,2),
    credita_icms                   numeric(1),
    credita_icms_st                numeric(1),
    credita_diferencial_aliquota   numeric(1),
    formato_icms_st_retido         numeric(1),
    aliquota_origem                numeric(7,2),
    aliquota_icms_interno          numeric(7,2),
    difal_forma_calculo            varchar(1),
    usuario_criacao                varchar(30),
    data_criacao                   timestamp,
    usuario_alteracao              varchar(30),
    data_alteracao                 timestamp
);

CREATE INDEX parametro_imp_ent_icms_categoria
    ON korva_fis.parametro_imp_ent_icms (sequencial_categoria_entrada, uf_origem, uf_destino);

CREATE TABLE korva_fis.parametro_imp_ent_ipi (
    id_parametro_imp_ent_ipi      numeric PRIMARY KEY,
    sequencial_categoria_entrada  numeric NOT NULL,
    id_entidade                   numeric,
    id_classificacao_fiscal       numeric REFERENCES korva_fis.classificacao_fiscal (id_classificacao_fiscal),
    data_inicial                  date,
    data_final                    date,
    codigo_situacao_tributaria    varchar(3),
    aliquota                      numeric(7,2),
    credita_ipi                   numeric(1),
    debita_ipi                    numeric(1),
    usuario_criacao               varchar(30),
    data_criacao                  timestamp,
    usuario_alteracao             varchar(30),
    data_alteracao                timestamp
);

CREATE INDEX parametro_imp_ent_ipi_categoria ON korva_fis.parametro_imp_ent_ipi (sequencial_categoria_entrada);

CREATE TABLE korva_fis.parametro_imp_ent_piscofins (
    id_parametro_imp_ent_piscofins  numeric PRIMARY KEY,
    sequencial_categoria_entrada    numeric NOT NULL,
    enquadramento_estabelecimento   numeric(1),
    id_entidade                     numeric,
    id_classificacao_fiscal         numeric REFERENCES korva_fis.classificacao_fiscal (id_classificacao_fiscal),
    data_inicial                    date,
    data_final                      date,
    codigo_base_credito             numeric,
    codigo_tipo_credito             numeric,
    codigo_situacao_tributaria      varchar(3),
    aliquota_pis                    numeric(9,4),
    aliquota_cofins                 numeric(9,4),
    credito_presumido               numeric(7,2),
    credita_pis                     numeric(1),
    credita_cofins                  numeric(1),
    usuario_criacao                 varchar(30),
    data_criacao                    timestamp,
    usuario_alteracao               varchar(30),
    data_alteracao                  timestamp
);

CREATE INDEX parametro_imp_ent_piscofins_categoria
    ON korva_fis.parametro_imp_ent_piscofins (sequencial_categoria_entrada);

ALTER TABLE korva_ven.produto
    ADD COLUMN id_classificacao_fiscal numeric;

ALTER TABLE korva_mat.item_entrada
    ADD COLUMN codigo_base_credito numeric,
    ADD COLUMN codigo_tipo_credito numeric,
    ADD COLUMN credito_presumido_pis_cofins numeric(7,2),
    ADD COLUMN id_parametro_imp_ent_icms numeric,
    ADD COLUMN id_parametro_imp_ent_ipi numeric,
    ADD COLUMN id_parametro_imp_ent_piscofins numeric,
    ADD COLUMN modalidade_icms numeric(1),
    ADD COLUMN valor_unitario_pauta numeric(20,7),
    ADD COLUMN aliquota_desoneracao numeric(7,2),
    ADD COLUMN valor_desoneracao numeric(15,2),
    ADD COLUMN libera_valor_desoneracao numeric(1),
    ADD COLUMN possui_excecao_base_pis_cofins numeric(1),
    ADD COLUMN deduz_icms_base_pis numeric(1),
    ADD COLUMN deduz_icms_base_cofins numeric(1),
    ADD COLUMN deduz_fecp_base_pis numeric(1),
    ADD COLUMN deduz_fecp_base_cofins numeric(1),
    ADD COLUMN difal_valor_combate_pobreza numeric(15,2),
    ADD COLUMN aliquota_estado_origem numeric(7,2),
    ADD COLUMN prev_possui_contribuicao numeric(1),
    ADD COLUMN codigo_tipo_imposto numeric,
    ADD COLUMN codigo_tipo_servico numeric,
    ADD COLUMN credita_icms_st numeric(1),
    ADD COLUMN detalhes varchar(255),
    ADD COLUMN utilizacao varchar(1);

ALTER TABLE korva.config_korva
    ADD COLUMN inicio_imposto_entrada_auto date;

ALTER TABLE korva_mat.categoria_nota_entrada
    ADD COLUMN possui_regime_especial numeric(1);

ALTER TABLE korva_mat.observacao_imposto
    ADD COLUMN aliquota numeric(9,4);


ALTER TABLE korva_fis.situacao_tributaria_pis_cofins
    ADD COLUMN incide_custo_medio numeric(1);
