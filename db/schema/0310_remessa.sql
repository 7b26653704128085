-- Supplier-payment remittances: the electronic payment and its items, the
-- titles and payment modalities they pay, the paying account with its bank
-- and parameters, and the rejection log of the remittance runs. Several areas
-- use these tables, so each column is added on its own.

-- Configuration: 1 checks the suppliers' CNPJ/CPF before a remittance.
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS validar_cnpj_cpf numeric(1);

-- Companies: what the file headers carry of the paying company.
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS endereco varchar(100);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS numero varchar(20);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS cidade varchar(60);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS cep varchar(10);

-- Suppliers.
CREATE TABLE IF NOT EXISTS korva_mat.fornecedor (
    codigo_fornecedor numeric PRIMARY KEY
);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS razao_social varchar(150);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS cgc varchar(20);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS endereco varchar(100);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS numero varchar(20);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS bairro varchar(60);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS cidade varchar(60);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS cep varchar(10);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS uf varchar(2);

-- Banks, agencies and the companies' current accounts.
CREATE TABLE IF NOT EXISTS korva_fin.banco (
    codigo_banco numeric PRIMARY KEY
);
ALTER TABLE korva_fin.banco ADD COLUMN IF NOT EXISTS nome varchar(100);
-- "CNAB 240", "CNAB 500", ...: the supplier-payment file layout of the bank.
ALTER TABLE korva_fin.banco ADD COLUMN IF NOT EXISTS leiaute_pagfor varchar(20);
ALTER TABLE korva_fin.banco ADD COLUMN IF NOT EXISTS remessa_pagamento_eletronico varchar(30);
ALTER TABLE korva_fin.banco ADD COLUMN IF NOT EXISTS versao_leiaute_arquivo_pagfor varchar(3);
ALTER TABLE korva_fin.banco ADD COLUMN IF NOT EXISTS densidade_gravacao_pagfor varchar(5);
ALTER TABLE korva_fin.banco ADD COLUMN IF NOT EXISTS codigo_ispb varchar(8);

CREATE TABLE IF NOT EXISTS korva_fin.agencia (
    sequencial_agencia numeric PRIMARY KEY
);
ALTER TABLE korva_fin.agencia ADD COLUMN IF NOT EXISTS codigo_banco numeric;
ALTER TABLE korva_fin.agencia ADD COLUMN IF NOT EXISTS codigo_agencia varchar(10);
ALTER TABLE korva_fin.agencia ADD COLUMN IF NOT EXISTS digito_agencia varchar(2);

CREATE TABLE IF NOT EXISTS korva_fin.conta_corrente (
    sequencial_conta_corrente numeric PRIMARY KEY
);
ALTER TABLE korva_fin.conta_corrente ADD COLUMN IF NOT EXISTS sequencial_agencia numeric;
ALTER TABLE korva_fin.conta_corrente ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE korva_fin.conta_corrente ADD COLUMN IF NOT EXISTS numero_conta varchar(20);
ALTER TABLE korva_fin.conta_corrente ADD COLUMN IF NOT EXISTS digito_conta varchar(2);
ALTER TABLE korva_fin.conta_corrente ADD COLUMN IF NOT EXISTS codigo_convenio_pagfor varchar(20);

-- Electronic-payment parameters of an account: the remittance folder (stored
-- with its closing separator) and the count of files sent.
CREATE TABLE IF NOT EXISTS korva_fin.parametro_pagamento_eletronico (
    sequencial_conta_corrente numeric PRIMARY KEY
);
ALTER TABLE korva_fin.parametro_pagamento_eletronico ADD COLUMN IF NOT EXISTS diretorio_arquivo_remessa varchar(250);
ALTER TABLE korva_fin.parametro_pagamento_eletronico ADD COLUMN IF NOT EXISTS sequencial_paga_eletronico numeric;
ALTER TABLE korva_fin.parametro_pagamento_eletronico ADD COLUMN IF NOT EXISTS identificacao_empresa varchar(20);

-- Titles payable.
CREATE TABLE IF NOT EXISTS korva_fin.titulo_pagar (
    sequencial_titulo_pagar numeric PRIMARY KEY
);
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric;
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS numero_titulo varchar(35);
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS numero_titulo_banco varchar(30);
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS data_emissao date;
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS data_vencimento date;
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS data_vencimento_original date;
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS data_baixa date;
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS valor_titulo numeric(15,2);
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS desconto numeric(15,4);
-- 'P': DESCONTO is a percentage of the gross amount.
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS tipo_desconto varchar(1);
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS data_desconto date;
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS desconto_diario numeric(15,4);
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS despesas numeric(15,2);
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS abatimento numeric(15,2);
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS multa numeric(15,2);
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS mora_diaria numeric(15,4);
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS taxa_boleto numeric(15,2);

-- How a title payable is paid: one row per modality, with the payee's bank
-- data, the boleto's parts and the tax-document fields.
CREATE TABLE IF NOT EXISTS korva_fin.titulo_pagar_modalidade (
    id_titulo_pagar_modalidade numeric PRIMARY KEY
);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric;
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS valor numeric(15,2);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS modalidade_pagamento varchar(2);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS finalidade_doc varchar(5);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS codigo_banco numeric;
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS razao_social_favorecido varchar(150);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido varchar(1);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido varchar(20);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor varchar(3);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor varchar(10);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor varchar(2);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor varchar(20);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS digito_conta_fornecedor varchar(2);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS tipo_documento varchar(2);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS tipo_conta varchar(2);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS codigo_compensacao varchar(3);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS comp_tipo_servico varchar(2);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS indicativo_forma_pagamento varchar(2);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS carteira varchar(3);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS nosso_numero varchar(20);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS valor_documento numeric(15,2);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS fator_vencimento varchar(4);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS campo_livre varchar(25);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS digito_codigo_barra varchar(1);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS codigo_indice numeric;
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS linha_digitavel_boleto varchar(60);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS codigo_barra_boleto varchar(60);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS data_vencimento_boleto date;
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS data_pagamento_boleto date;
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS razao_social_pagador varchar(150);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS tipo_pessoa_pagador varchar(1);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS cnpj_cpf_pagador varchar(20);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS razao_social_sacador varchar(150);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS tipo_pessoa_sacador varchar(1);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS cnpj_cpf_sacador varchar(20);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS tipo_contribuinte varchar(2);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS id_contribuinte varchar(20);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS nome_contribuinte varchar(150);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS codigo_receita_tributo varchar(6);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS numero_referencia_tributo varchar(30);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS codigo_divida_ativa varchar(20);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS exercicio varchar(8);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS renavam varchar(20);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS unidade_federativa varchar(2);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS codigo_municipio varchar(10);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS placa varchar(10);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS numero_parcela_notificacao varchar(20);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS valor_receita_bruta_acumulada numeric(15,2);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS valor_outras_entidades numeric(15,2);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS pagamento_fgts numeric(1);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS id_fgts varchar(20);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS numero_lacre_conect_social varchar(9);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS digito_lacre_conect_social varchar(2);
CREATE INDEX IF NOT EXISTS titulo_pagar_modalidade_titulo
    ON korva_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);

-- Electronic payments: one payment date, one paying account, situation
-- 'A' approved, 'E' sent; type 'E' electronic.
CREATE TABLE IF NOT EXISTS korva_fin.pagamento_eletronico (
    sequencial_pagamento numeric PRIMARY KEY
);
ALTER TABLE korva_fin.pagamento_eletronico ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE korva_fin.pagamento_eletronico ADD COLUMN IF NOT EXISTS data_pagamento date;
ALTER TABLE korva_fin.pagamento_eletronico ADD COLUMN IF NOT EXISTS numero_pagamento numeric;
ALTER TABLE korva_fin.pagamento_eletronico ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric;
ALTER TABLE korva_fin.pagamento_eletronico ADD COLUMN IF NOT EXISTS situacao varchar(1);
ALTER TABLE korva_fin.pagamento_eletronico ADD COLUMN IF NOT EXISTS tipo varchar(1);
ALTER TABLE korva_fin.pagamento_eletronico ADD COLUMN IF NOT EXISTS nome_arquivo varchar(100);
ALTER TABLE korva_fin.pagamento_eletronico ADD COLUMN IF NOT EXISTS remessa_pix numeric(1);
CREATE INDEX IF NOT EXISTS pagamento_eletronico_data ON korva_fin.pagamento_eletronico (data_pagamento);

CREATE TABLE IF NOT EXISTS korva_fin.item_pagamento_eletronico (
    sequencial_item_pagamento numeric PRIMARY KEY
);
ALTER TABLE korva_fin.item_pagamento_eletronico ADD COLUMN IF NOT EXISTS sequencial_pagamento numeric;
ALTER TABLE korva_fin.item_pagamento_eletronico ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric;
ALTER TABLE korva_fin.item_pagamento_eletronico ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric;
CREATE INDEX IF NOT EXISTS item_pagamento_eletronico_pagamento
    ON korva_fin.item_pagamento_eletronico (sequencial_pagamento);

-- Transfers of a payment to one of the company's own accounts.
CREATE TABLE IF NOT EXISTS korva_fin.item_pagamento_transferencia (
    id_item_pagamento_transf numeric PRIMARY KEY
);
ALTER TABLE korva_fin.item_pagamento_transferencia ADD COLUMN IF NOT EXISTS sequencial_pagamento numeric;
ALTER TABLE korva_fin.item_pagamento_transferencia ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric;
ALTER TABLE korva_fin.item_pagamento_transferencia ADD COLUMN IF NOT EXISTS valor numeric(15,2);
ALTER TABLE korva_fin.item_pagamento_transferencia ADD COLUMN IF NOT EXISTS documento varchar(20);
ALTER TABLE korva_fin.item_pagamento_transferencia ADD COLUMN IF NOT EXISTS complemento varchar(20);
ALTER TABLE korva_fin.item_pagamento_transferencia ADD COLUMN IF NOT EXISTS modalidade_pagamento varchar(2);
ALTER TABLE korva_fin.item_pagamento_transferencia ADD COLUMN IF NOT EXISTS finalidade_doc varchar(5);
CREATE INDEX IF NOT EXISTS item_pagamento_transferencia_pagamento
    ON korva_fin.item_pagamento_transferencia (sequencial_pagamento);

-- Rejection log of the remittance runs: one row per refused item. Each run
-- writes and reads its own rows only (ID_EXECUCAO_REMESSA), so runs of other
-- users and rows left by earlier runs never get in its way.
CREATE TABLE IF NOT EXISTS korva_fin.log_remessa_pagfor (
    sequencial_titulo_pagar numeric,
    codigo_fornecedor       numeric,
    observacao              varchar(4000)
);
ALTER TABLE korva_fin.log_remessa_pagfor ADD COLUMN IF NOT EXISTS id_execucao_remessa numeric;
ALTER TABLE korva_fin.log_remessa_pagfor ADD COLUMN IF NOT EXISTS sequencial_pagamento numeric;
ALTER TABLE korva_fin.log_remessa_pagfor ADD COLUMN IF NOT EXISTS usuario varchar(60);
ALTER TABLE korva_fin.log_remessa_pagfor ADD COLUMN IF NOT EXISTS data_log timestamp(0);
CREATE INDEX IF NOT EXISTS log_remessa_pagfor_execucao ON korva_fin.log_remessa_pagfor (id_execucao_remessa);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_execucao_remessa;

-- Bank 237 (CNAB 240 and PagFor): the payee's PIX key and QR code, the
-- PagFor cheque instruction, balance-enquiry time and DDA tracking fields of
-- a title's modality, the state registration of DARJ and GARE taxes, and
-- the account's complementary account.
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS tipo_chave varchar(3);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS chave_pix varchar(99);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS pix_qrcode varchar(79);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS instrucao varchar(40);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS hora_consulta_saldo time(0);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS codigo_rastreamento varchar(16);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS moeda varchar(1);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS reconhecimento_divida varchar(2);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS codigo_motivo_alegacao varchar(4);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS inscricao_estadual_tributo varchar(20);
ALTER TABLE korva_fin.conta_corrente ADD COLUMN IF NOT EXISTS conta_complementar varchar(7);
