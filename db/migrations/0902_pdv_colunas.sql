-- The point of sale's tables carry every column their readers and writers use,
-- whichever of the earlier steps made them.
ALTER TABLE korva_pdv.categoria_pedido
    ADD COLUMN IF NOT EXISTS descricao varchar(100),
    ADD COLUMN IF NOT EXISTS cnpj_intermediador varchar(14),
    ADD COLUMN IF NOT EXISTS identificacao_perfil varchar(60),
    ADD COLUMN IF NOT EXISTS utiliza_intermediador numeric(1);
ALTER TABLE korva_pdv.cidade
    ADD COLUMN IF NOT EXISTS nome varchar(60),
    ADD COLUMN IF NOT EXISTS uf varchar(2),
    ADD COLUMN IF NOT EXISTS codigo_ibge varchar(7);
ALTER TABLE korva_pdv.classificacao_fiscal
    ADD COLUMN IF NOT EXISTS ncm varchar(10),
    ADD COLUMN IF NOT EXISTS cest varchar(9);
ALTER TABLE korva_pdv.cliente
    ADD COLUMN IF NOT EXISTS id_entidade numeric,
    ADD COLUMN IF NOT EXISTS tipo_cliente varchar(1),
    ADD COLUMN IF NOT EXISTS contribuinte_icms numeric(1),
    ADD COLUMN IF NOT EXISTS suframa varchar(9);
ALTER TABLE korva_pdv.cupom
    ADD COLUMN IF NOT EXISTS codigo_empresa numeric,
    ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric,
    ADD COLUMN IF NOT EXISTS chave_acesso varchar(44),
    ADD COLUMN IF NOT EXISTS sequencial_pdv numeric,
    ADD COLUMN IF NOT EXISTS numero_cupom numeric,
    ADD COLUMN IF NOT EXISTS criacao_user varchar(30),
    ADD COLUMN IF NOT EXISTS situacao varchar(1) DEFAULT 'D',
    ADD COLUMN IF NOT EXISTS tipo_emissao_nfce numeric(2),
    ADD COLUMN IF NOT EXISTS situacao_cupom_ignorado varchar(1),
    ADD COLUMN IF NOT EXISTS resolver_contingencia_offline numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS numero_protocolo varchar(60),
    ADD COLUMN IF NOT EXISTS data_autorizacao timestamp(0),
    ADD COLUMN IF NOT EXISTS cancelamento_data timestamp(0),
    ADD COLUMN IF NOT EXISTS cancelamento_motivo varchar(255),
    ADD COLUMN IF NOT EXISTS cancelamento_user varchar(30),
    ADD COLUMN IF NOT EXISTS situacao_ws_offline varchar(1),
    ADD COLUMN IF NOT EXISTS log_operacao_venda text,
    ADD COLUMN IF NOT EXISTS log_operacao_envio text,
    ADD COLUMN IF NOT EXISTS id_transmitido numeric,
    ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
    ADD COLUMN IF NOT EXISTS xml_sefaz text,
    ADD COLUMN IF NOT EXISTS retorno_sefaz text,
    ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric,
    ADD COLUMN IF NOT EXISTS tipo_nota varchar(4),
    ADD COLUMN IF NOT EXISTS senha_chave_acesso varchar(8),
    ADD COLUMN IF NOT EXISTS serie numeric,
    ADD COLUMN IF NOT EXISTS serie_nfe numeric,
    ADD COLUMN IF NOT EXISTS numero_documento numeric,
    ADD COLUMN IF NOT EXISTS sequencial_cliente numeric,
    ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric,
    ADD COLUMN IF NOT EXISTS cpf varchar(14),
    ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
    ADD COLUMN IF NOT EXISTS observacoes varchar(4000),
    ADD COLUMN IF NOT EXISTS valor_troco numeric(15,2),
    ADD COLUMN IF NOT EXISTS desc_meio_pagamento_sefaz varchar(60),
    ADD COLUMN IF NOT EXISTS email varchar(500),
    ADD COLUMN IF NOT EXISTS txt2 text;
ALTER TABLE korva_pdv.cupom_item
    ADD COLUMN IF NOT EXISTS id_cupom numeric,
    ADD COLUMN IF NOT EXISTS sequencial_ins numeric,
    ADD COLUMN IF NOT EXISTS sequencial_produto numeric,
    ADD COLUMN IF NOT EXISTS codigo_natureza_operacao varchar(5),
    ADD COLUMN IF NOT EXISTS codigo_barra varchar(14),
    ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
    ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,4),
    ADD COLUMN IF NOT EXISTS valor_bruto numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_desconto numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_desconto_rateado numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_acrescimo numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_acrescimo_rateado numeric(15,2),
    ADD COLUMN IF NOT EXISTS origem numeric(1),
    ADD COLUMN IF NOT EXISTS icms_cst varchar(3),
    ADD COLUMN IF NOT EXISTS icms_modalidade numeric(1),
    ADD COLUMN IF NOT EXISTS icms_base numeric(15,2),
    ADD COLUMN IF NOT EXISTS icms_aliquota numeric(7,4),
    ADD COLUMN IF NOT EXISTS icms_valor numeric(15,2),
    ADD COLUMN IF NOT EXISTS icms_aliquota_reducao numeric(7,4),
    ADD COLUMN IF NOT EXISTS icms_st_base numeric(15,2),
    ADD COLUMN IF NOT EXISTS icms_st_valor numeric(15,2),
    ADD COLUMN IF NOT EXISTS icms_st_margem_lucro numeric(7,4),
    ADD COLUMN IF NOT EXISTS icms_credito_sn_aliquota numeric(7,4),
    ADD COLUMN IF NOT EXISTS icms_credito_sn_valor numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_desoneracao_beneficio numeric(15,2),
    ADD COLUMN IF NOT EXISTS codigo_beneficio_icms varchar(10),
    ADD COLUMN IF NOT EXISTS ipi_cst varchar(3),
    ADD COLUMN IF NOT EXISTS ipi_base numeric(15,2),
    ADD COLUMN IF NOT EXISTS ipi_aliquota numeric(7,4),
    ADD COLUMN IF NOT EXISTS ipi_valor numeric(15,2),
    ADD COLUMN IF NOT EXISTS pis_cst varchar(2),
    ADD COLUMN IF NOT EXISTS pis_base numeric(15,2),
    ADD COLUMN IF NOT EXISTS pis_aliquota numeric(7,4),
    ADD COLUMN IF NOT EXISTS pis_valor numeric(15,2),
    ADD COLUMN IF NOT EXISTS pis_quantidade numeric(15,4),
    ADD COLUMN IF NOT EXISTS cofins_cst varchar(2),
    ADD COLUMN IF NOT EXISTS cofins_base numeric(15,2),
    ADD COLUMN IF NOT EXISTS cofins_aliquota numeric(7,4),
    ADD COLUMN IF NOT EXISTS cofins_valor numeric(15,2),
    ADD COLUMN IF NOT EXISTS cofins_quantidade numeric(15,4),
    ADD COLUMN IF NOT EXISTS valor_tributos_aproximado numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_total_tributos numeric(15,2);
ALTER TABLE korva_pdv.cupom_recebimento
    ADD COLUMN IF NOT EXISTS id_cupom numeric,
    ADD COLUMN IF NOT EXISTS id_forma_pagamento numeric,
    ADD COLUMN IF NOT EXISTS valor numeric(15,2),
    ADD COLUMN IF NOT EXISTS origem varchar(1),
    ADD COLUMN IF NOT EXISTS id_operadora_cartao numeric,
    ADD COLUMN IF NOT EXISTS rede varchar(60),
    ADD COLUMN IF NOT EXISTS nome_adquirente varchar(60),
    ADD COLUMN IF NOT EXISTS protocolo_autorizacao varchar(40);
ALTER TABLE korva_pdv.empresa
    ADD COLUMN IF NOT EXISTS cgc varchar(20),
    ADD COLUMN IF NOT EXISTS razao_social varchar(100),
    ADD COLUMN IF NOT EXISTS nome_fantasia varchar(60),
    ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
    ADD COLUMN IF NOT EXISTS endereco varchar(100),
    ADD COLUMN IF NOT EXISTS numero varchar(10),
    ADD COLUMN IF NOT EXISTS complemento varchar(60),
    ADD COLUMN IF NOT EXISTS bairro varchar(60),
    ADD COLUMN IF NOT EXISTS id_cidade numeric,
    ADD COLUMN IF NOT EXISTS cep varchar(10),
    ADD COLUMN IF NOT EXISTS telefone varchar(20),
    ADD COLUMN IF NOT EXISTS regime_tributario numeric(1),
    ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfce numeric(1);
ALTER TABLE korva_pdv.entidade
    ADD COLUMN IF NOT EXISTS nome varchar(100),
    ADD COLUMN IF NOT EXISTS cpf_cnpj varchar(14),
    ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
    ADD COLUMN IF NOT EXISTS endereco varchar(100),
    ADD COLUMN IF NOT EXISTS numero varchar(10),
    ADD COLUMN IF NOT EXISTS complemento varchar(60),
    ADD COLUMN IF NOT EXISTS bairro varchar(60),
    ADD COLUMN IF NOT EXISTS id_cidade numeric,
    ADD COLUMN IF NOT EXISTS cep varchar(10),
    ADD COLUMN IF NOT EXISTS telefone varchar(20);
ALTER TABLE korva_pdv.forma_pagamento
    ADD COLUMN IF NOT EXISTS descricao varchar(60),
    ADD COLUMN IF NOT EXISTS codigo_forma_pgto_sefaz varchar(2),
    ADD COLUMN IF NOT EXISTS desc_meio_pagamento_sefaz varchar(60);
ALTER TABLE korva_pdv.modelo_documento_efd
    ADD COLUMN IF NOT EXISTS codigo varchar(2);
ALTER TABLE korva_pdv.natureza_operacao
    ADD COLUMN IF NOT EXISTS descricao varchar(100);
ALTER TABLE korva_pdv.operadora_cartao
    ADD COLUMN IF NOT EXISTS descricao varchar(60),
    ADD COLUMN IF NOT EXISTS rede varchar(60),
    ADD COLUMN IF NOT EXISTS id_entidade numeric;
ALTER TABLE korva_pdv.parametros
    ADD COLUMN IF NOT EXISTS edoc_motivos_contingencia varchar(2000),
    ADD COLUMN IF NOT EXISTS edoc_usuario varchar(60),
    ADD COLUMN IF NOT EXISTS edoc_host varchar(100),
    ADD COLUMN IF NOT EXISTS edoc_porta varchar(10),
    ADD COLUMN IF NOT EXISTS edoc_grupo varchar(60),
    ADD COLUMN IF NOT EXISTS edoc_senha varchar(60),
    ADD COLUMN IF NOT EXISTS edoc_serie_scan varchar(10),
    ADD COLUMN IF NOT EXISTS edoc_delimitador varchar(5),
    ADD COLUMN IF NOT EXISTS versao_xml_nfce varchar(10),
    ADD COLUMN IF NOT EXISTS versao_xml varchar(10),
    ADD COLUMN IF NOT EXISTS impressoras_edoc varchar(2000),
    ADD COLUMN IF NOT EXISTS resp_tecnico_cnpj varchar(14),
    ADD COLUMN IF NOT EXISTS resp_tecnico_contato varchar(60),
    ADD COLUMN IF NOT EXISTS resp_tecnico_email varchar(60),
    ADD COLUMN IF NOT EXISTS resp_tecnico_fone varchar(14);
ALTER TABLE korva_pdv.parametros_venda
    ADD COLUMN IF NOT EXISTS serie varchar(5);
ALTER TABLE korva_pdv.pdv
    ADD COLUMN IF NOT EXISTS codigo_empresa numeric,
    ADD COLUMN IF NOT EXISTS descricao varchar(60),
    ADD COLUMN IF NOT EXISTS ativo numeric(1) DEFAULT 1,
    ADD COLUMN IF NOT EXISTS modo_integracao varchar(10),
    ADD COLUMN IF NOT EXISTS tipo_emissao varchar(2),
    ADD COLUMN IF NOT EXISTS contingencia_data timestamp(0),
    ADD COLUMN IF NOT EXISTS contingencia_motivo varchar(2000),
    ADD COLUMN IF NOT EXISTS contingencia_forma varchar(60),
    ADD COLUMN IF NOT EXISTS nfce_impressora varchar(100),
    ADD COLUMN IF NOT EXISTS forma_impressao numeric,
    ADD COLUMN IF NOT EXISTS serie_nota varchar(5),
    ADD COLUMN IF NOT EXISTS tipo_emissao_contingencia numeric;
ALTER TABLE korva_pdv.produto
    ADD COLUMN IF NOT EXISTS codigo_produto varchar(20),
    ADD COLUMN IF NOT EXISTS descricao varchar(120),
    ADD COLUMN IF NOT EXISTS unidade varchar(6),
    ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric;
ALTER TABLE korva_pdv.propriedade_rural
    ADD COLUMN IF NOT EXISTS nome varchar(100),
    ADD COLUMN IF NOT EXISTS cnpj varchar(20),
    ADD COLUMN IF NOT EXISTS endereco varchar(100),
    ADD COLUMN IF NOT EXISTS numero varchar(10),
    ADD COLUMN IF NOT EXISTS complemento varchar(60),
    ADD COLUMN IF NOT EXISTS bairro varchar(60),
    ADD COLUMN IF NOT EXISTS id_cidade numeric,
    ADD COLUMN IF NOT EXISTS cep varchar(10),
    ADD COLUMN IF NOT EXISTS telefone varchar(20);
ALTER TABLE korva_pdv.tef_operacao
    ADD COLUMN IF NOT EXISTS id_cupom_recebimento numeric,
    ADD COLUMN IF NOT EXISTS tipo varchar(3);
