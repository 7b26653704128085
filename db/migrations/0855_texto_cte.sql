-- The CT-e text: the columns its tag queries read on the CT-e, its
-- parties and settings, and the CT-e's vehicles, drivers, documents,
-- components, cargo, insurance, toll vouchers, complements and previous
-- documents. Tables others add columns to are made only when missing.

ALTER TABLE korva_fis.cte
    ADD COLUMN IF NOT EXISTS versao_modal varchar(10),
    ADD COLUMN IF NOT EXISTS tipo_ambiente numeric(1),
    ADD COLUMN IF NOT EXISTS cfop numeric(4),
    ADD COLUMN IF NOT EXISTS natureza_operacao varchar(60),
    ADD COLUMN IF NOT EXISTS forma_pagamento numeric(1),
    ADD COLUMN IF NOT EXISTS data_hora_emissao timestamp(0),
    ADD COLUMN IF NOT EXISTS tipo_impressao numeric(1),
    ADD COLUMN IF NOT EXISTS tipo_servico numeric(1),
    ADD COLUMN IF NOT EXISTS chave_cte_referenciado varchar(44),
    ADD COLUMN IF NOT EXISTS modal varchar(2),
    ADD COLUMN IF NOT EXISTS codigo_municipio_envio numeric(7),
    ADD COLUMN IF NOT EXISTS municipio_envio varchar(60),
    ADD COLUMN IF NOT EXISTS uf_envio varchar(2),
    ADD COLUMN IF NOT EXISTS codigo_municipio_inicio numeric(7),
    ADD COLUMN IF NOT EXISTS municipio_inicio varchar(60),
    ADD COLUMN IF NOT EXISTS uf_inicio varchar(2),
    ADD COLUMN IF NOT EXISTS codigo_municipio_fim numeric(7),
    ADD COLUMN IF NOT EXISTS municipio_fim varchar(60),
    ADD COLUMN IF NOT EXISTS uf_fim varchar(2),
    ADD COLUMN IF NOT EXISTS retira numeric(1),
    ADD COLUMN IF NOT EXISTS ind_ie_tomador numeric(1),
    ADD COLUMN IF NOT EXISTS data_hora_contingencia timestamp(0),
    ADD COLUMN IF NOT EXISTS justificativa_contingencia varchar(256),
    ADD COLUMN IF NOT EXISTS observacao text,
    ADD COLUMN IF NOT EXISTS local_entrega_id_entidade numeric,
    ADD COLUMN IF NOT EXISTS valor_receber numeric(15,2),
    ADD COLUMN IF NOT EXISTS cst_icms varchar(3),
    ADD COLUMN IF NOT EXISTS icms_outra_uf numeric(1),
    ADD COLUMN IF NOT EXISTS base_icms numeric(15,2),
    ADD COLUMN IF NOT EXISTS aliquota_icms numeric(5,2),
    ADD COLUMN IF NOT EXISTS valor_icms numeric(15,2),
    ADD COLUMN IF NOT EXISTS reducao_base_icms numeric(5,2),
    ADD COLUMN IF NOT EXISTS valor_icms_desonerado numeric(15,2),
    ADD COLUMN IF NOT EXISTS codigo_beneficio varchar(10),
    ADD COLUMN IF NOT EXISTS base_icms_st_retido numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_icms_st_retido numeric(15,2),
    ADD COLUMN IF NOT EXISTS aliquota_icms_st_retido numeric(5,2),
    ADD COLUMN IF NOT EXISTS base_icms_uf_fim numeric(15,2),
    ADD COLUMN IF NOT EXISTS aliquota_icms_uf_fim numeric(5,2),
    ADD COLUMN IF NOT EXISTS aliquota_icms_inter numeric(5,2),
    ADD COLUMN IF NOT EXISTS aliquota_icms_inter_part numeric(5,2),
    ADD COLUMN IF NOT EXISTS valor_icms_uf_fim numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_icms_uf_ini numeric(15,2),
    ADD COLUMN IF NOT EXISTS aliquota_fcp_uf_fim numeric(5,2),
    ADD COLUMN IF NOT EXISTS valor_fcp_uf_fim numeric(15,2),
    ADD COLUMN IF NOT EXISTS informacoes_fisco varchar(2000),
    ADD COLUMN IF NOT EXISTS produto_predominante varchar(60),
    ADD COLUMN IF NOT EXISTS numero_fatura varchar(60),
    ADD COLUMN IF NOT EXISTS valor_original_fatura numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_desconto_fatura numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_liquido_fatura numeric(15,2),
    ADD COLUMN IF NOT EXISTS ind_altera_tomador numeric(1),
    ADD COLUMN IF NOT EXISTS subst_chave_nfe varchar(44),
    ADD COLUMN IF NOT EXISTS subst_chave_cte varchar(44),
    ADD COLUMN IF NOT EXISTS subst_cnpj varchar(14),
    ADD COLUMN IF NOT EXISTS subst_modelo varchar(2),
    ADD COLUMN IF NOT EXISTS subst_serie varchar(3),
    ADD COLUMN IF NOT EXISTS subst_numero numeric(9),
    ADD COLUMN IF NOT EXISTS subst_valor numeric(15,2),
    ADD COLUMN IF NOT EXISTS subst_data_emissao date,
    ADD COLUMN IF NOT EXISTS subst_chave_cte_anulacao varchar(44),
    ADD COLUMN IF NOT EXISTS chave_cte_anulado varchar(44),
    ADD COLUMN IF NOT EXISTS data_emissao_anulacao date,
    ADD COLUMN IF NOT EXISTS rntrc varchar(8),
    ADD COLUMN IF NOT EXISTS data_prevista_entrega date,
    ADD COLUMN IF NOT EXISTS lotacao numeric(1),
    ADD COLUMN IF NOT EXISTS ciot varchar(12),
    ADD COLUMN IF NOT EXISTS id_cte_complementado numeric,
    ADD COLUMN IF NOT EXISTS emissor_doc_anterior_papel numeric(1),
    ADD COLUMN IF NOT EXISTS arquivo_tx2 text;

ALTER TABLE korva_fis.cte_viagem_pedido
    ADD COLUMN IF NOT EXISTS id_cte numeric,
    ADD COLUMN IF NOT EXISTS emissor_doc_anterior_papel numeric(1);

ALTER TABLE korva_ven.entidade
    ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
    ADD COLUMN IF NOT EXISTS logradouro varchar(100),
    ADD COLUMN IF NOT EXISTS numero_endereco varchar(20),
    ADD COLUMN IF NOT EXISTS complemento varchar(60),
    ADD COLUMN IF NOT EXISTS bairro varchar(60),
    ADD COLUMN IF NOT EXISTS codigo_municipio numeric(7),
    ADD COLUMN IF NOT EXISTS municipio varchar(60),
    ADD COLUMN IF NOT EXISTS cep varchar(8),
    ADD COLUMN IF NOT EXISTS inscricao_suframa varchar(9);

ALTER TABLE korva_nfe.parametros
    ADD COLUMN IF NOT EXISTS cnpj_resp_tecnico varchar(14),
    ADD COLUMN IF NOT EXISTS nome_resp_tecnico varchar(60),
    ADD COLUMN IF NOT EXISTS email_resp_tecnico varchar(60),
    ADD COLUMN IF NOT EXISTS fone_resp_tecnico varchar(14);

CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_cte_numero_lote;
CREATE INDEX IF NOT EXISTS cte_viagem_pedido_cte ON korva_fis.cte_viagem_pedido (id_cte);
CREATE INDEX IF NOT EXISTS entidade_cpf_cnpj ON korva_ven.entidade (cpf_cnpj);

CREATE TABLE IF NOT EXISTS korva_fis.cte_veiculo (id_cte_veiculo numeric PRIMARY KEY);
ALTER TABLE korva_fis.cte_veiculo
    ADD COLUMN IF NOT EXISTS id_cte numeric,
    ADD COLUMN IF NOT EXISTS codigo_interno varchar(10),
    ADD COLUMN IF NOT EXISTS renavam varchar(11),
    ADD COLUMN IF NOT EXISTS placa varchar(7),
    ADD COLUMN IF NOT EXISTS tara numeric(6),
    ADD COLUMN IF NOT EXISTS capacidade_kg numeric(10),
    ADD COLUMN IF NOT EXISTS capacidade_m3 numeric(10),
    ADD COLUMN IF NOT EXISTS tipo_proprietario varchar(1),
    ADD COLUMN IF NOT EXISTS tipo_veiculo numeric(1),
    ADD COLUMN IF NOT EXISTS tipo_rodado varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_carroceria varchar(2),
    ADD COLUMN IF NOT EXISTS uf varchar(2),
    ADD COLUMN IF NOT EXISTS proprietario_cpf varchar(11),
    ADD COLUMN IF NOT EXISTS proprietario_cnpj varchar(14),
    ADD COLUMN IF NOT EXISTS proprietario_rntrc varchar(8),
    ADD COLUMN IF NOT EXISTS proprietario_nome varchar(60),
    ADD COLUMN IF NOT EXISTS proprietario_ie varchar(14),
    ADD COLUMN IF NOT EXISTS proprietario_uf varchar(2),
    ADD COLUMN IF NOT EXISTS proprietario_tipo numeric(1);

CREATE INDEX IF NOT EXISTS cte_veiculo_cte ON korva_fis.cte_veiculo (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_motorista (id_cte_motorista numeric PRIMARY KEY);
ALTER TABLE korva_fis.cte_motorista
    ADD COLUMN IF NOT EXISTS id_cte numeric,
    ADD COLUMN IF NOT EXISTS ordem numeric(3),
    ADD COLUMN IF NOT EXISTS nome varchar(60),
    ADD COLUMN IF NOT EXISTS cpf varchar(11);

CREATE INDEX IF NOT EXISTS cte_motorista_cte ON korva_fis.cte_motorista (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_documento (id_cte_documento numeric PRIMARY KEY);
ALTER TABLE korva_fis.cte_documento
    ADD COLUMN IF NOT EXISTS id_cte numeric,
    ADD COLUMN IF NOT EXISTS modelo varchar(2),
    ADD COLUMN IF NOT EXISTS serie varchar(3),
    ADD COLUMN IF NOT EXISTS numero varchar(20),
    ADD COLUMN IF NOT EXISTS data_emissao date,
    ADD COLUMN IF NOT EXISTS base_icms numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_icms numeric(15,2),
    ADD COLUMN IF NOT EXISTS base_icms_st numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_icms_st numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_produtos numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_nota numeric(15,2),
    ADD COLUMN IF NOT EXISTS cfop numeric(4),
    ADD COLUMN IF NOT EXISTS retirada_id_entidade numeric,
    ADD COLUMN IF NOT EXISTS chave_acesso varchar(44),
    ADD COLUMN IF NOT EXISTS pin_suframa varchar(9),
    ADD COLUMN IF NOT EXISTS descricao_outros varchar(100),
    ADD COLUMN IF NOT EXISTS data_prevista_entrega date;

CREATE INDEX IF NOT EXISTS cte_documento_cte ON korva_fis.cte_documento (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_componente (id_cte_componente numeric PRIMARY KEY);
ALTER TABLE korva_fis.cte_componente
    ADD COLUMN IF NOT EXISTS id_cte numeric,
    ADD COLUMN IF NOT EXISTS id_cte_complemento numeric,
    ADD COLUMN IF NOT EXISTS nome varchar(60),
    ADD COLUMN IF NOT EXISTS valor numeric(15,2);

CREATE INDEX IF NOT EXISTS cte_componente_cte ON korva_fis.cte_componente (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_carga (id_cte_carga numeric PRIMARY KEY);
ALTER TABLE korva_fis.cte_carga
    ADD COLUMN IF NOT EXISTS id_cte numeric,
    ADD COLUMN IF NOT EXISTS codigo_unidade varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_medida varchar(20),
    ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);

CREATE INDEX IF NOT EXISTS cte_carga_cte ON korva_fis.cte_carga (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.seguradora (id_seguradora numeric PRIMARY KEY);
ALTER TABLE korva_fis.seguradora
    ADD COLUMN IF NOT EXISTS nome varchar(60);


CREATE TABLE IF NOT EXISTS korva_fis.cte_seguro (id_cte_seguro numeric PRIMARY KEY);
ALTER TABLE korva_fis.cte_seguro
    ADD COLUMN IF NOT EXISTS id_cte numeric,
    ADD COLUMN IF NOT EXISTS id_seguradora numeric,
    ADD COLUMN IF NOT EXISTS responsavel_seguro numeric(1),
    ADD COLUMN IF NOT EXISTS numero_apolice varchar(20),
    ADD COLUMN IF NOT EXISTS numero_averbacao varchar(40),
    ADD COLUMN IF NOT EXISTS valor_carga numeric(15,2);

CREATE INDEX IF NOT EXISTS cte_seguro_cte ON korva_fis.cte_seguro (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_vale_pedagio (id_cte_vale_pedagio numeric PRIMARY KEY);
ALTER TABLE korva_fis.cte_vale_pedagio
    ADD COLUMN IF NOT EXISTS id_cte numeric,
    ADD COLUMN IF NOT EXISTS cnpj_fornecedor varchar(14),
    ADD COLUMN IF NOT EXISTS numero_compra varchar(20),
    ADD COLUMN IF NOT EXISTS cnpj_pagador varchar(14);

CREATE INDEX IF NOT EXISTS cte_vale_pedagio_cte ON korva_fis.cte_vale_pedagio (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_complemento (id_cte_complemento numeric PRIMARY KEY);
ALTER TABLE korva_fis.cte_complemento
    ADD COLUMN IF NOT EXISTS id_cte numeric,
    ADD COLUMN IF NOT EXISTS chave_acesso varchar(44);

CREATE INDEX IF NOT EXISTS cte_complemento_cte ON korva_fis.cte_complemento (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_documento_anterior (id_cte_documento_anterior numeric PRIMARY KEY);
ALTER TABLE korva_fis.cte_documento_anterior
    ADD COLUMN IF NOT EXISTS id_cte numeric,
    ADD COLUMN IF NOT EXISTS id_cte_viagem_pedido numeric,
    ADD COLUMN IF NOT EXISTS chave_acesso varchar(44);

CREATE INDEX IF NOT EXISTS cte_documento_anterior_cte ON korva_fis.cte_documento_anterior (id_cte);
CREATE INDEX IF NOT EXISTS cte_documento_anterior_pedido ON korva_fis.cte_documento_anterior (id_cte_viagem_pedido);
