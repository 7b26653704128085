-- Recipient documents with their XML, manifest history details, Multi CT-e
-- rows and parameters, and the base folder of the XML export.
ALTER TABLE korva_fis.mde_consultaretorno
    ADD COLUMN id_mdeconsultaretorno numeric,
    ADD COLUMN codigo_empresa numeric,
    ADD COLUMN serie varchar(5),
    ADD COLUMN nnf numeric(9),
    ADD COLUMN cnpj_emitente varchar(20),
    ADD COLUMN nome_emitente varchar(150),
    ADD COLUMN valor_total numeric(15,2),
    ADD COLUMN dhemi timestamp(0),
    ADD COLUMN handle varchar(60),
    ADD COLUMN cienciaoperacao_confirmada varchar(1) DEFAULT 'N',
    ADD COLUMN xml_download varchar(1) DEFAULT 'N',
    ADD COLUMN ignorar_importacao numeric(1) DEFAULT 0;
CREATE INDEX mde_consultaretorno_empresa ON korva_fis.mde_consultaretorno (codigo_empresa, dhemi);
CREATE SEQUENCE korva_fis.sq_mdeconsultaretorno;

CREATE TABLE korva_fis.mde_xmlnfe (
    id_mde_xmlnfe  numeric PRIMARY KEY,
    chave          varchar(44) NOT NULL,
    arquivo_xml    text,
    cte_cnpj_emitente    text,
    cte_nome_emitente    text,
    cte_valor_prestacao  text
);
CREATE INDEX mde_xmlnfe_chave ON korva_fis.mde_xmlnfe (chave, id_mde_xmlnfe);
CREATE SEQUENCE korva_fis.sq_mde_xmlnfe;

CREATE TABLE korva_fis.parametro_livros (
    codigo_empresa  numeric PRIMARY KEY,
    caminho_base    varchar(500)
);

ALTER TABLE korva_nfe.historico_manifesto
    ADD COLUMN usuario varchar(30),
    ADD COLUMN justificativa varchar(1000);

ALTER TABLE korva_ven.item_multicte
    ADD COLUMN sequencial_romaneio numeric,
    ADD COLUMN sequencial_pedido numeric,
    ADD COLUMN protocolo_integracao_carga numeric,
    ADD COLUMN token_nf varchar(100),
    ADD COLUMN cte_pdf text,
    ADD COLUMN integrado numeric(1),
    ADD COLUMN protocolo_integracao numeric,
    ADD COLUMN cte_numero numeric(9),
    ADD COLUMN cte_serie varchar(5),
    ADD COLUMN cte_data_emissao timestamp(0),
    ADD COLUMN cte_situacao varchar(1),
    ADD COLUMN cte_xml text,
    ADD COLUMN cte_log_erros text,
    ADD COLUMN cte_finalizado numeric(1) DEFAULT 0;

CREATE TABLE korva_ven.multicte_complementar (
    id_multicte_complementar  numeric PRIMARY KEY,
    integrado                 numeric(1),
    protocolo_integracao      numeric,
    cte_numero                numeric(9),
    cte_serie                 varchar(5),
    cte_chave_acesso          varchar(44),
    cte_data_emissao          timestamp(0),
    cte_situacao              varchar(1),
    cte_xml                   text,
    cte_log_erros             text,
    cte_finalizado            numeric(1) DEFAULT 0
);

ALTER TABLE korva_ven.parametros
    ADD COLUMN multicte_categoria numeric,
    ADD COLUMN multicte_comp_categoria numeric,
    ADD COLUMN multicte_conta_contabil varchar(30),
    ADD COLUMN multicte_objeto_custo numeric;

ALTER TABLE korva_mat.estado ADD COLUMN fuso_horario varchar(10);
