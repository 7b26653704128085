-- Incoming invoices (header) and everything the invoice list and the header's
-- checks read: companies and countries, partners and their entities, entry
-- categories, document models, rural properties, receptions, purchase-order
-- links, the issued NF-e, manifest history and the parameters per company.
-- Other areas use many of these tables, so each one is created only when
-- missing and each column is added on its own.

SELECT korva.cria_esquema(s)
  FROM unnest(ARRAY['korva_rh', 'korva_ger', 'korva_pec', 'pkg_nota_entrada', 'pkg_conta_contabil']) AS s;

-- Configuration switches read by the register.
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS ativa_nota_entrada_unificada numeric(1) DEFAULT 1;
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS codigo_pais_empresa numeric;
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS calculo_faturamento varchar(10);
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS plano_contas_unificado numeric(1);

-- Companies a login may work with: a login without rows may use every company.
CREATE TABLE IF NOT EXISTS korva.permissao_usuario_empresa (
    login           varchar(60) NOT NULL,
    codigo_empresa  numeric NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS permissao_usuario_empresa_chave
    ON korva.permissao_usuario_empresa (upper(login), codigo_empresa);

-- Countries and companies.
CREATE TABLE IF NOT EXISTS korva_fis.pais (
    codigo_pais numeric PRIMARY KEY
);
ALTER TABLE korva_fis.pais ADD COLUMN IF NOT EXISTS nome varchar(60);

CREATE TABLE IF NOT EXISTS korva_fis.empresa (
    codigo_empresa numeric PRIMARY KEY
);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS razao_social varchar(150);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS uf varchar(2);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS cgc varchar(20);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS codigo_pais numeric;
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS deduz_icms_pis numeric(1);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS deduz_icms_cofins numeric(1);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis numeric(1);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins numeric(1);

-- Branches: CODIGO_EMPRESA_FILIAL is a branch of CODIGO_EMPRESA.
CREATE TABLE IF NOT EXISTS korva_fis.filial (
    codigo_empresa         numeric NOT NULL,
    codigo_empresa_filial  numeric NOT NULL
);

-- States and the tax authority's code of each.
CREATE TABLE IF NOT EXISTS korva_mat.estado (
    uf varchar(2) PRIMARY KEY
);
ALTER TABLE korva_mat.estado ADD COLUMN IF NOT EXISTS nome varchar(60);
ALTER TABLE korva_mat.estado ADD COLUMN IF NOT EXISTS codigo_orgao_sefaz numeric;

-- Places.
CREATE TABLE IF NOT EXISTS korva_fin.cidade (
    id_cidade numeric PRIMARY KEY
);
ALTER TABLE korva_fin.cidade ADD COLUMN IF NOT EXISTS descricao varchar(100);
ALTER TABLE korva_fin.cidade ADD COLUMN IF NOT EXISTS uf varchar(2);

CREATE TABLE IF NOT EXISTS korva_fin.cep (
    cep varchar(9) PRIMARY KEY
);
ALTER TABLE korva_fin.cep ADD COLUMN IF NOT EXISTS codigo_cidade numeric;

-- Business entities behind partners, carriers and properties.
CREATE TABLE IF NOT EXISTS korva_ven.entidade (
    id_entidade numeric PRIMARY KEY
);
ALTER TABLE korva_ven.entidade ADD COLUMN IF NOT EXISTS ativa numeric(1);
ALTER TABLE korva_ven.entidade ADD COLUMN IF NOT EXISTS codigo_entidade numeric;
ALTER TABLE korva_ven.entidade ADD COLUMN IF NOT EXISTS tipo_entidade varchar(1);
ALTER TABLE korva_ven.entidade ADD COLUMN IF NOT EXISTS cpf_cnpj varchar(20);
ALTER TABLE korva_ven.entidade ADD COLUMN IF NOT EXISTS simples_nacional numeric(1);
ALTER TABLE korva_ven.entidade ADD COLUMN IF NOT EXISTS consumidor_final numeric(1);

-- Suppliers ('A' = active) and clients.
CREATE TABLE IF NOT EXISTS korva_mat.fornecedor (
    codigo_fornecedor numeric PRIMARY KEY
);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS razao_social varchar(150);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS cgc varchar(20);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS cgc_matriz varchar(20);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS uf varchar(2);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS situacao varchar(1);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS id_entidade numeric;
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS forma_calculo_difal varchar(1);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS natureza_estabelecimento numeric(1);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS liminar_excluir_icms_base_pis numeric(1);

CREATE TABLE IF NOT EXISTS korva_fin.cliente (
    codigo_cliente numeric PRIMARY KEY
);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS razao_social varchar(150);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS cgc varchar(20);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS uf varchar(2);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS id_entidade numeric;
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS orgao_publico numeric(1);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS suframa varchar(20);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS data_validade_suframa date;

CREATE TABLE IF NOT EXISTS korva_ven.transportadora (
    sequencial_transportadora numeric PRIMARY KEY
);
ALTER TABLE korva_ven.transportadora ADD COLUMN IF NOT EXISTS razao_social varchar(150);
ALTER TABLE korva_ven.transportadora ADD COLUMN IF NOT EXISTS id_entidade numeric;

-- Employees (requesters of an invoice).
CREATE TABLE IF NOT EXISTS korva_rh.funcionario (
    username varchar(60)
);
ALTER TABLE korva_rh.funcionario ADD COLUMN IF NOT EXISTS codigo_funcionario numeric;
ALTER TABLE korva_rh.funcionario ADD COLUMN IF NOT EXISTS nome varchar(100);
ALTER TABLE korva_rh.funcionario ADD COLUMN IF NOT EXISTS id_entidade numeric;
CREATE UNIQUE INDEX IF NOT EXISTS funcionario_codigo ON korva_rh.funcionario (codigo_funcionario);

-- Financial commitments, cost objects and the chart of accounts.
CREATE TABLE IF NOT EXISTS korva_ger.empenho (
    codigo_empenho varchar(30) PRIMARY KEY
);
ALTER TABLE korva_ger.empenho ADD COLUMN IF NOT EXISTS descricao varchar(150);
ALTER TABLE korva_ger.empenho ADD COLUMN IF NOT EXISTS ativo numeric(1);
ALTER TABLE korva_ger.empenho ADD COLUMN IF NOT EXISTS tipo_empenho_financeiro numeric(1);

CREATE TABLE IF NOT EXISTS korva_ger.objeto_custo (
    codigo_objeto_custo numeric PRIMARY KEY
);
ALTER TABLE korva_ger.objeto_custo ADD COLUMN IF NOT EXISTS descricao varchar(150);
ALTER TABLE korva_ger.objeto_custo ADD COLUMN IF NOT EXISTS ativo numeric(1);

CREATE TABLE IF NOT EXISTS korva_fis.conta_contabil (
    codigo_conta_contabil numeric PRIMARY KEY
);
ALTER TABLE korva_fis.conta_contabil ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE korva_fis.conta_contabil ADD COLUMN IF NOT EXISTS conta varchar(30);
ALTER TABLE korva_fis.conta_contabil ADD COLUMN IF NOT EXISTS descricao varchar(150);
ALTER TABLE korva_fis.conta_contabil ADD COLUMN IF NOT EXISTS codigo_conta_pai numeric;
ALTER TABLE korva_fis.conta_contabil ADD COLUMN IF NOT EXISTS possui_centro_custo numeric(1);

CREATE TABLE IF NOT EXISTS korva_fis.conta_contabil_objeto_custo (
    codigo_conta_contabil  numeric NOT NULL,
    codigo_objeto_custo    numeric NOT NULL
);

-- Price indexes (currencies).
CREATE TABLE IF NOT EXISTS korva_fin.indice (
    codigo_indice numeric PRIMARY KEY
);
ALTER TABLE korva_fin.indice ADD COLUMN IF NOT EXISTS descricao varchar(60);

-- Expense contracts and titles payable.
CREATE TABLE IF NOT EXISTS korva_fin.contrato (
    id_contrato numeric PRIMARY KEY
);
ALTER TABLE korva_fin.contrato ADD COLUMN IF NOT EXISTS descricao varchar(500);

CREATE TABLE IF NOT EXISTS korva_fin.titulo_pagar (
    sequencial_titulo_pagar numeric PRIMARY KEY
);
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS numero_titulo varchar(35);
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS valor_titulo numeric(15,2);

-- Document models of the tax books ('55' NF-e, '57' CT-e, ...).
CREATE TABLE IF NOT EXISTS korva_fis.modelo_documento_efd (
    id_modelo_documento_efd numeric PRIMARY KEY
);
ALTER TABLE korva_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS codigo varchar(2);
ALTER TABLE korva_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS descricao varchar(150);
ALTER TABLE korva_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS eletronico numeric(1);
ALTER TABLE korva_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS especie_padrao varchar(10);
ALTER TABLE korva_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS serie_padrao varchar(5);
-- A to_char format of the database, e.g. '000' for series written with three digits.
ALTER TABLE korva_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS formato_serie varchar(20);

-- Entry categories and the users allowed to a restricted one.
CREATE TABLE IF NOT EXISTS korva_mat.categoria_nota_entrada (
    sequencial_categoria_entrada numeric PRIMARY KEY
);
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS descricao varchar(150);
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS ativa numeric(1) DEFAULT 1;
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS devolucao numeric(1) DEFAULT 0;
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS imprime_nota_devolucao numeric(1) DEFAULT 0;
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS nota_complemento numeric(1) DEFAULT 0;
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS frete numeric(1) DEFAULT 0;
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS obrigatorio_titulo_pagar numeric(1);
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS registro_88_grf numeric(1);
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS credito_ciap numeric(1);
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS livro_fiscal numeric(1);
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS contabilizar numeric(1);
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS importacao numeric(1);
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS exige_ordem_compra_animais numeric(1);
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS exige_os_mnt_aplicacao_direta numeric(1);
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS realizar_apontamento_ret_rem numeric(1);
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS utiliza_permissao_usuario numeric(1) DEFAULT 0;
-- 'S' when the entry moves the stock.
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS atualiza_estoque_entrada varchar(1);
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS solicita_numero_recepcao numeric(1);
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS possui_recepcao_fisica numeric(1);
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS validar_emissao_ordem_compra numeric(1);
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric;

CREATE TABLE IF NOT EXISTS korva_mat.categoria_entrada_usuario (
    sequencial_categoria_entrada  numeric NOT NULL,
    usuario                       varchar(60) NOT NULL
);

-- Rural properties of cattle farmers, seen by the sales side through a view.
CREATE TABLE IF NOT EXISTS korva_pec.pecuarista (
    id_pecuarista numeric PRIMARY KEY
);
ALTER TABLE korva_pec.pecuarista ADD COLUMN IF NOT EXISTS nome varchar(150);
ALTER TABLE korva_pec.pecuarista ADD COLUMN IF NOT EXISTS possui_cnpj numeric(1);
ALTER TABLE korva_pec.pecuarista ADD COLUMN IF NOT EXISTS cpf_cnpj varchar(20);
ALTER TABLE korva_pec.pecuarista ADD COLUMN IF NOT EXISTS cnpj varchar(20);

CREATE TABLE IF NOT EXISTS korva_pec.propriedade_rural (
    id_propriedade_rural numeric PRIMARY KEY
);
ALTER TABLE korva_pec.propriedade_rural ADD COLUMN IF NOT EXISTS descricao varchar(150);
ALTER TABLE korva_pec.propriedade_rural ADD COLUMN IF NOT EXISTS cep varchar(9);
ALTER TABLE korva_pec.propriedade_rural ADD COLUMN IF NOT EXISTS cnpj_propriedade varchar(20);
ALTER TABLE korva_pec.propriedade_rural ADD COLUMN IF NOT EXISTS id_pecuarista numeric;
ALTER TABLE korva_pec.propriedade_rural ADD COLUMN IF NOT EXISTS id_entidade numeric;

CREATE OR REPLACE VIEW korva_ven.v_propriedade_rural AS
    SELECT id_propriedade_rural, descricao, cep
      FROM korva_pec.propriedade_rural;

-- Occurrence bulletins of returns ('I' integral / partial operation).
CREATE TABLE IF NOT EXISTS korva_ven.boletim_ocorrencia_dev (
    id_boletim_ocorrencia_dev numeric PRIMARY KEY
);
ALTER TABLE korva_ven.boletim_ocorrencia_dev ADD COLUMN IF NOT EXISTS sequencial_pedido numeric;
ALTER TABLE korva_ven.boletim_ocorrencia_dev ADD COLUMN IF NOT EXISTS operacao varchar(1);
ALTER TABLE korva_ven.boletim_ocorrencia_dev ADD COLUMN IF NOT EXISTS situacao varchar(1);

-- Transport modalities, electricity connection types and voltage groups.
CREATE TABLE IF NOT EXISTS korva_mat.modalidade_transporte (
    id_modalidade_transporte numeric PRIMARY KEY
);
ALTER TABLE korva_mat.modalidade_transporte ADD COLUMN IF NOT EXISTS codigo_modalidade_transporte varchar(2);
ALTER TABLE korva_mat.modalidade_transporte ADD COLUMN IF NOT EXISTS descricao varchar(100);
ALTER TABLE korva_mat.modalidade_transporte ADD COLUMN IF NOT EXISTS utiliza_placa numeric(1);

CREATE OR REPLACE VIEW korva_fis.v_tipo_ligacao (codigo, descricao) AS
    VALUES ('01'::varchar(2), 'Monofásico'::varchar(60)),
           ('02', 'Bifásico'),
           ('03', 'Trifásico');

CREATE OR REPLACE VIEW korva_fis.v_grupo_tensao (codigo, descricao) AS
    VALUES ('01'::varchar(2), 'A1 - Alta Tensão (230kV ou mais)'::varchar(60)),
           ('02', 'A2 - Alta Tensão (88 a 138kV)'),
           ('03', 'A3 - Alta Tensão (69kV)'),
           ('04', 'A3a - Alta Tensão (30kV a 44kV)'),
           ('05', 'A4 - Alta Tensão (2,3kV a 25kV)'),
           ('06', 'AS - Alta Tensão Subterrâneo'),
           ('07', 'B1 - Residencial'),
           ('08', 'B1 - Residencial Baixa Renda'),
           ('09', 'B2 - Rural'),
           ('10', 'B2 - Cooperativa de Eletrificação Rural'),
           ('11', 'B2 - Serviço Público de Irrigação'),
           ('12', 'B3 - Demais Classes'),
           ('13', 'B4a - Iluminação Pública - rede de distribuição'),
           ('14', 'B4b - Iluminação Pública - bulbo de lâmpada');

-- NF-e documents of the e-document side ('1' = the company is not the issuer).
CREATE TABLE IF NOT EXISTS korva_nfe.nota_fiscal (
    id_nota_fiscal numeric PRIMARY KEY
);
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS emitente numeric(1);
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS situacao varchar(2);
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS forma_emissao numeric(1);
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS usuario_criacao varchar(60);
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS data_criacao timestamp(0);

-- Manifest events per access key and the recipient-document consults.
CREATE TABLE IF NOT EXISTS korva_nfe.historico_manifesto (
    id_historico_manifesto numeric PRIMARY KEY
);
ALTER TABLE korva_nfe.historico_manifesto ADD COLUMN IF NOT EXISTS chave varchar(44);
ALTER TABLE korva_nfe.historico_manifesto ADD COLUMN IF NOT EXISTS evento varchar(2);
ALTER TABLE korva_nfe.historico_manifesto ADD COLUMN IF NOT EXISTS data_evento timestamp(0);
CREATE INDEX IF NOT EXISTS historico_manifesto_chave ON korva_nfe.historico_manifesto (chave, id_historico_manifesto);

CREATE TABLE IF NOT EXISTS korva_fis.mde_consultaretorno (
    chave varchar(44) PRIMARY KEY
);
ALTER TABLE korva_fis.mde_consultaretorno ADD COLUMN IF NOT EXISTS situacao_nfe varchar(20);
ALTER TABLE korva_fis.mde_consultaretorno ADD COLUMN IF NOT EXISTS tipo_consulta varchar(10);
ALTER TABLE korva_fis.mde_consultaretorno ADD COLUMN IF NOT EXISTS arquivo_xml_invalido numeric(1);

-- Stamp control (invoices of country 5860).
CREATE TABLE IF NOT EXISTS korva_fis.controle_timbrado (
    id_controle_timbrado numeric PRIMARY KEY
);
ALTER TABLE korva_fis.controle_timbrado ADD COLUMN IF NOT EXISTS numero_timbrado varchar(20);
ALTER TABLE korva_fis.controle_timbrado ADD COLUMN IF NOT EXISTS data_validade date;
ALTER TABLE korva_fis.controle_timbrado ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric;

-- Outgoing invoices share the company's own numbering with the returns it issues.
CREATE TABLE IF NOT EXISTS korva_mat.nota_saida (
    sequencial_nota_saida numeric PRIMARY KEY
);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS nota_saida numeric;
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS serie varchar(5);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS especie varchar(10);

-- The incoming-invoice header.
CREATE TABLE IF NOT EXISTS korva_mat.nota_entrada (
    sequencial_nota_entrada numeric PRIMARY KEY
);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS codigo_cliente numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS nota_entrada numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS serie varchar(5);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS especie varchar(10);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS data_emissao date;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS data_entrada date;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS total_produtos numeric(15,2);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS descontos numeric(15,2);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS frete numeric(15,2);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS despesas_acessorias numeric(15,2);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS valor_ipi numeric(15,2);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS substituicao_icms numeric(15,2);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS valor_servico numeric(15,2);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS valor_total numeric(15,2);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS valor_imposto_importacao numeric(15,2);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS senha numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS nota_saida numeric;
-- 'M' typed, 'D' issued by the company, 'R', 'A'; other origins stay off the list.
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS origem varchar(1);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS conferida varchar(1);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS observacoes varchar(4000);
-- 'A' open, 'D' divergences, 'V' warnings, 'F' closed, 'O' awaiting analysis,
-- 'L' analysed, 'C' cancelled, 'R' denied.
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS situacao varchar(1);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS situacao_anterior varchar(1);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS codigo_empenho varchar(30);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS documento varchar(30);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS numero_complemento varchar(30);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS codigo_indice numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS uf_destino varchar(2);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS nota_complemento numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS serie_complemento varchar(5);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS codigo_funcionario numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS chave_acesso_nfe varchar(44);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS placa_veiculo varchar(10);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS uf_placa varchar(2);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS tipo_frete varchar(1);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_recepcao_produto numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_modalidade_transporte numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_conta_corrente_agente numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,3);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,3);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_ordem_compra_animal numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS especie_volumes varchar(30);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS quantidade_volumes numeric(15,3);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_controle_timbrado numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS forma_pagamento varchar(2);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS importada numeric(1);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS tipo_documentos_relacionados varchar(3);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS rateio_manual numeric(1);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_contrato numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS vencimento_parcela date;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS codigo_tipo_ligacao varchar(2);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS codigo_grupo_tensao varchar(2);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_conta_corrente_entidade numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS voucher numeric(1);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS voucher_utilizado numeric(1);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS origem_frete numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS destino_frete numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS regra_financeira_devolucao varchar(1);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS usuario_baixa_divergencia varchar(60);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS data_baixa_divergencia timestamp(0);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS justificativa_baixa_divergen varchar(4000);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric;
-- Set on invoices written by the accounting interface, which this register may not reopen.
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS importacao_marvessa_api varchar(60);
CREATE INDEX IF NOT EXISTS nota_entrada_empresa_entrada ON korva_mat.nota_entrada (codigo_empresa, data_entrada);
CREATE INDEX IF NOT EXISTS nota_entrada_numero ON korva_mat.nota_entrada (codigo_empresa, nota_entrada, serie);
CREATE INDEX IF NOT EXISTS nota_entrada_chave_acesso ON korva_mat.nota_entrada (chave_acesso_nfe);
CREATE INDEX IF NOT EXISTS nota_entrada_fornecedor ON korva_mat.nota_entrada (codigo_fornecedor);

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_nota_entrada;
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_senha_nota;

-- Links of an invoice: transfers, Multi CT-e items, customer returns.
CREATE TABLE IF NOT EXISTS korva_mat.entrada_transferencia (
    sequencial_nota_entrada numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS entrada_transferencia_nota ON korva_mat.entrada_transferencia (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS korva_ven.item_multicte (
    id_item_multicte numeric PRIMARY KEY
);
ALTER TABLE korva_ven.item_multicte ADD COLUMN IF NOT EXISTS cte_chave_acesso varchar(44);
CREATE INDEX IF NOT EXISTS item_multicte_chave ON korva_ven.item_multicte (cte_chave_acesso);

CREATE TABLE IF NOT EXISTS korva_ven.devolucao_cliente (
    id_devolucao_cliente numeric PRIMARY KEY
);
ALTER TABLE korva_ven.devolucao_cliente ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric;
CREATE INDEX IF NOT EXISTS devolucao_cliente_nota ON korva_ven.devolucao_cliente (sequencial_nota_entrada);

-- Purchase orders and the orders an invoice delivered.
CREATE TABLE IF NOT EXISTS korva_mat.ordem_compra (
    sequencial_ordem_compra numeric PRIMARY KEY
);
ALTER TABLE korva_mat.ordem_compra ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE korva_mat.ordem_compra ADD COLUMN IF NOT EXISTS data_emissao date;

CREATE TABLE IF NOT EXISTS korva_mat.ordem_compra_entregue (
    sequencial_ordem_compra  numeric NOT NULL,
    sequencial_nota_entrada  numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS ordem_compra_entregue_nota ON korva_mat.ordem_compra_entregue (sequencial_nota_entrada);

CREATE OR REPLACE VIEW korva_mat.v_ordem_compra_entregue AS
    SELECT e.sequencial_ordem_compra, e.sequencial_nota_entrada, o.codigo_empresa, o.data_emissao
      FROM korva_mat.ordem_compra_entregue e
      JOIN korva_mat.ordem_compra o ON o.sequencial_ordem_compra = e.sequencial_ordem_compra;

-- Physical receptions of goods ('N' = against an invoice).
CREATE TABLE IF NOT EXISTS korva_ven.recepcao_produto (
    id_recepcao_produto numeric PRIMARY KEY
);
ALTER TABLE korva_ven.recepcao_produto ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE korva_ven.recepcao_produto ADD COLUMN IF NOT EXISTS tipo_documento varchar(1);
ALTER TABLE korva_ven.recepcao_produto ADD COLUMN IF NOT EXISTS numero_nota_entrada numeric;
ALTER TABLE korva_ven.recepcao_produto ADD COLUMN IF NOT EXISTS serie varchar(5);
ALTER TABLE korva_ven.recepcao_produto ADD COLUMN IF NOT EXISTS id_entidade numeric;
ALTER TABLE korva_ven.recepcao_produto ADD COLUMN IF NOT EXISTS data_recepcao date;

-- Parameters per company: the register's, the sales side's (NF-e use and series).
CREATE TABLE IF NOT EXISTS korva_mat.nota_entrada_parametros (
    codigo_empresa numeric PRIMARY KEY
);
ALTER TABLE korva_mat.nota_entrada_parametros ADD COLUMN IF NOT EXISTS mascara_numero_documento varchar(30);
ALTER TABLE korva_mat.nota_entrada_parametros ADD COLUMN IF NOT EXISTS permite_varias_ordens_compra numeric(1);
ALTER TABLE korva_mat.nota_entrada_parametros ADD COLUMN IF NOT EXISTS utiliza_console_divergencia numeric(1);

CREATE TABLE IF NOT EXISTS korva_ven.parametros (
    codigo_empresa numeric PRIMARY KEY
);
-- 'EN': the entry flow checks the physical reception.
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS fluxo_entrada varchar(2);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS utiliza_nfe numeric(1);
-- 1 production, 2 homologation.
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe numeric(1);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS tipo_emissor numeric(1);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS ativar_integracao_multi_cte numeric(1);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS serie_materia_prima varchar(5);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS especie_materia_prima varchar(10);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS serie_devolucao_saida varchar(5);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS especie_devolucao_saida varchar(10);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS serie_nfe_ent_produtor_rural varchar(5);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS especie_nfe_ent_produtor_rural varchar(10);

-- Captions and colours of the situation codes shown on screens (colour names
-- of the window toolkit: clWindowText, clRed, ...).
CREATE TABLE IF NOT EXISTS korva_nfe.situacao_tela (
    situacao varchar(2) PRIMARY KEY
);
ALTER TABLE korva_nfe.situacao_tela ADD COLUMN IF NOT EXISTS descricao varchar(60);
ALTER TABLE korva_nfe.situacao_tela ADD COLUMN IF NOT EXISTS cor_label varchar(30);

INSERT INTO korva_nfe.situacao_tela (situacao, descricao, cor_label) VALUES
    ('D', '* Abertas', 'clWindowText'),
    ('V', '* Advertências', 'clOlive'),
    ('I', '* Divergentes', 'clRed'),
    ('C', '* Canceladas', 'clGray'),
    ('R', '* Denegadas', 'clPurple'),
    ('F', '* Fechadas', 'clGreen'),
    ('O', '* Ag. Análise', 'clTeal'),
    ('L', '* Analisado', 'clNavy')
ON CONFLICT (situacao) DO NOTHING;
