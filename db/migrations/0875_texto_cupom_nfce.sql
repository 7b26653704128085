-- The coupon text: the point-of-sale tables and columns it reads, and the two
-- batch sequences. Written to run beside other changes to the same tables:
-- every table and column only when missing.
CREATE TABLE IF NOT EXISTS korva_pdv.cupom (
    id_cupom                     numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS codigo_empresa               numeric NOT NULL;
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido  numeric;
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS chave_acesso                 varchar(44);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS sequencial_pdv               numeric;
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS id_modelo_documento_efd      numeric;
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS tipo_nota                    varchar(4);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS senha_chave_acesso           varchar(8);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS serie                        numeric;
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS numero_cupom                 numeric;
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS serie_nfe                    numeric;
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS numero_documento             numeric;
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS data_emissao                 timestamp(0);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS tipo_emissao_nfce            numeric(2);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS sequencial_cliente           numeric;
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS id_propriedade_rural         numeric;
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS cpf                          varchar(14);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS inscricao_estadual           varchar(20);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS observacoes                  varchar(4000);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS valor_troco                  numeric(15,2);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS desc_meio_pagamento_sefaz    varchar(60);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS email                        varchar(500);
ALTER TABLE korva_pdv.cupom ADD COLUMN IF NOT EXISTS txt2                         text;
CREATE TABLE IF NOT EXISTS korva_pdv.categoria_pedido (
    sequencial_categoria_pedido  numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.categoria_pedido ADD COLUMN IF NOT EXISTS descricao                    varchar(100);
ALTER TABLE korva_pdv.categoria_pedido ADD COLUMN IF NOT EXISTS cnpj_intermediador           varchar(14);
ALTER TABLE korva_pdv.categoria_pedido ADD COLUMN IF NOT EXISTS identificacao_perfil         varchar(60);
ALTER TABLE korva_pdv.categoria_pedido ADD COLUMN IF NOT EXISTS utiliza_intermediador        numeric(1);
CREATE TABLE IF NOT EXISTS korva_pdv.cupom_item (
    id_cupom_item                 numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS id_cupom                      numeric NOT NULL;
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS sequencial_ins                numeric NOT NULL;
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS sequencial_produto            numeric NOT NULL;
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS codigo_natureza_operacao      varchar(5);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS codigo_barra                  varchar(14);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS quantidade                    numeric(15,4);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS valor_unitario                numeric(15,4);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS valor_bruto                   numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS valor_desconto                numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS valor_desconto_rateado        numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS valor_acrescimo               numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS valor_acrescimo_rateado       numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS origem                        numeric(1);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS icms_cst                      varchar(3);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS icms_modalidade               numeric(1);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS icms_base                     numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS icms_aliquota                 numeric(7,4);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS icms_valor                    numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS icms_aliquota_reducao         numeric(7,4);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS icms_st_base                  numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS icms_st_valor                 numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS icms_st_margem_lucro          numeric(7,4);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS icms_credito_sn_aliquota      numeric(7,4);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS icms_credito_sn_valor         numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS valor_desoneracao_beneficio   numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS codigo_beneficio_icms         varchar(10);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS ipi_cst                       varchar(3);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS ipi_base                      numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS ipi_aliquota                  numeric(7,4);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS ipi_valor                     numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS pis_cst                       varchar(2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS pis_base                      numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS pis_aliquota                  numeric(7,4);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS pis_valor                     numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS pis_quantidade                numeric(15,4);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS cofins_cst                    varchar(2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS cofins_base                   numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS cofins_aliquota               numeric(7,4);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS cofins_valor                  numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS cofins_quantidade             numeric(15,4);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS valor_tributos_aproximado     numeric(15,2);
ALTER TABLE korva_pdv.cupom_item ADD COLUMN IF NOT EXISTS valor_total_tributos          numeric(15,2);
CREATE INDEX IF NOT EXISTS cupom_item_cupom ON korva_pdv.cupom_item (id_cupom);
CREATE TABLE IF NOT EXISTS korva_pdv.cupom_recebimento (
    id_cupom_recebimento     numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.cupom_recebimento ADD COLUMN IF NOT EXISTS id_cupom                 numeric NOT NULL;
ALTER TABLE korva_pdv.cupom_recebimento ADD COLUMN IF NOT EXISTS id_forma_pagamento       numeric NOT NULL;
ALTER TABLE korva_pdv.cupom_recebimento ADD COLUMN IF NOT EXISTS valor                    numeric(15,2) NOT NULL;
ALTER TABLE korva_pdv.cupom_recebimento ADD COLUMN IF NOT EXISTS origem                   varchar(1);
ALTER TABLE korva_pdv.cupom_recebimento ADD COLUMN IF NOT EXISTS id_operadora_cartao      numeric;
ALTER TABLE korva_pdv.cupom_recebimento ADD COLUMN IF NOT EXISTS rede                     varchar(60);
ALTER TABLE korva_pdv.cupom_recebimento ADD COLUMN IF NOT EXISTS nome_adquirente          varchar(60);
ALTER TABLE korva_pdv.cupom_recebimento ADD COLUMN IF NOT EXISTS protocolo_autorizacao    varchar(40);
CREATE INDEX IF NOT EXISTS cupom_recebimento_cupom ON korva_pdv.cupom_recebimento (id_cupom);
CREATE TABLE IF NOT EXISTS korva_pdv.tef_operacao (
    id_tef_operacao        numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.tef_operacao ADD COLUMN IF NOT EXISTS id_cupom_recebimento   numeric NOT NULL;
ALTER TABLE korva_pdv.tef_operacao ADD COLUMN IF NOT EXISTS tipo                   varchar(3) NOT NULL;
CREATE INDEX IF NOT EXISTS tef_operacao_recebimento ON korva_pdv.tef_operacao (id_cupom_recebimento);
CREATE TABLE IF NOT EXISTS korva_pdv.forma_pagamento (
    id_forma_pagamento          numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.forma_pagamento ADD COLUMN IF NOT EXISTS descricao                   varchar(60);
ALTER TABLE korva_pdv.forma_pagamento ADD COLUMN IF NOT EXISTS codigo_forma_pgto_sefaz     varchar(2);
ALTER TABLE korva_pdv.forma_pagamento ADD COLUMN IF NOT EXISTS desc_meio_pagamento_sefaz   varchar(60);
CREATE TABLE IF NOT EXISTS korva_pdv.operadora_cartao (
    id_operadora_cartao   numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.operadora_cartao ADD COLUMN IF NOT EXISTS descricao             varchar(60);
ALTER TABLE korva_pdv.operadora_cartao ADD COLUMN IF NOT EXISTS rede                  varchar(60);
ALTER TABLE korva_pdv.operadora_cartao ADD COLUMN IF NOT EXISTS id_entidade           numeric;
CREATE TABLE IF NOT EXISTS korva_pdv.modelo_documento_efd (
    id_modelo_documento_efd   numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.modelo_documento_efd ADD COLUMN IF NOT EXISTS codigo                    varchar(2) NOT NULL;
CREATE TABLE IF NOT EXISTS korva_pdv.cidade (
    id_cidade     numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.cidade ADD COLUMN IF NOT EXISTS nome          varchar(60);
ALTER TABLE korva_pdv.cidade ADD COLUMN IF NOT EXISTS uf            varchar(2);
ALTER TABLE korva_pdv.cidade ADD COLUMN IF NOT EXISTS codigo_ibge   varchar(7);
CREATE TABLE IF NOT EXISTS korva_pdv.empresa (
    codigo_empresa                 numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.empresa ADD COLUMN IF NOT EXISTS razao_social                   varchar(100);
ALTER TABLE korva_pdv.empresa ADD COLUMN IF NOT EXISTS nome_fantasia                  varchar(60);
ALTER TABLE korva_pdv.empresa ADD COLUMN IF NOT EXISTS cgc                            varchar(20);
ALTER TABLE korva_pdv.empresa ADD COLUMN IF NOT EXISTS inscricao_estadual             varchar(20);
ALTER TABLE korva_pdv.empresa ADD COLUMN IF NOT EXISTS endereco                       varchar(100);
ALTER TABLE korva_pdv.empresa ADD COLUMN IF NOT EXISTS numero                         varchar(10);
ALTER TABLE korva_pdv.empresa ADD COLUMN IF NOT EXISTS complemento                    varchar(60);
ALTER TABLE korva_pdv.empresa ADD COLUMN IF NOT EXISTS bairro                         varchar(60);
ALTER TABLE korva_pdv.empresa ADD COLUMN IF NOT EXISTS id_cidade                      numeric;
ALTER TABLE korva_pdv.empresa ADD COLUMN IF NOT EXISTS cep                            varchar(10);
ALTER TABLE korva_pdv.empresa ADD COLUMN IF NOT EXISTS telefone                       varchar(20);
ALTER TABLE korva_pdv.empresa ADD COLUMN IF NOT EXISTS regime_tributario              numeric(1);
ALTER TABLE korva_pdv.empresa ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfce    numeric(1);
CREATE TABLE IF NOT EXISTS korva_pdv.entidade (
    id_entidade          numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.entidade ADD COLUMN IF NOT EXISTS nome                 varchar(100);
ALTER TABLE korva_pdv.entidade ADD COLUMN IF NOT EXISTS cpf_cnpj             varchar(14);
ALTER TABLE korva_pdv.entidade ADD COLUMN IF NOT EXISTS inscricao_estadual   varchar(20);
ALTER TABLE korva_pdv.entidade ADD COLUMN IF NOT EXISTS endereco             varchar(100);
ALTER TABLE korva_pdv.entidade ADD COLUMN IF NOT EXISTS numero               varchar(10);
ALTER TABLE korva_pdv.entidade ADD COLUMN IF NOT EXISTS complemento          varchar(60);
ALTER TABLE korva_pdv.entidade ADD COLUMN IF NOT EXISTS bairro               varchar(60);
ALTER TABLE korva_pdv.entidade ADD COLUMN IF NOT EXISTS id_cidade            numeric;
ALTER TABLE korva_pdv.entidade ADD COLUMN IF NOT EXISTS cep                  varchar(10);
ALTER TABLE korva_pdv.entidade ADD COLUMN IF NOT EXISTS telefone             varchar(20);
CREATE TABLE IF NOT EXISTS korva_pdv.cliente (
    sequencial_cliente   numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.cliente ADD COLUMN IF NOT EXISTS id_entidade          numeric NOT NULL;
ALTER TABLE korva_pdv.cliente ADD COLUMN IF NOT EXISTS tipo_cliente         varchar(1);
ALTER TABLE korva_pdv.cliente ADD COLUMN IF NOT EXISTS contribuinte_icms    numeric(1);
ALTER TABLE korva_pdv.cliente ADD COLUMN IF NOT EXISTS suframa              varchar(9);
CREATE TABLE IF NOT EXISTS korva_pdv.propriedade_rural (
    id_propriedade_rural   numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.propriedade_rural ADD COLUMN IF NOT EXISTS nome                   varchar(100);
ALTER TABLE korva_pdv.propriedade_rural ADD COLUMN IF NOT EXISTS cnpj                   varchar(20);
ALTER TABLE korva_pdv.propriedade_rural ADD COLUMN IF NOT EXISTS endereco               varchar(100);
ALTER TABLE korva_pdv.propriedade_rural ADD COLUMN IF NOT EXISTS numero                 varchar(10);
ALTER TABLE korva_pdv.propriedade_rural ADD COLUMN IF NOT EXISTS complemento            varchar(60);
ALTER TABLE korva_pdv.propriedade_rural ADD COLUMN IF NOT EXISTS bairro                 varchar(60);
ALTER TABLE korva_pdv.propriedade_rural ADD COLUMN IF NOT EXISTS id_cidade              numeric;
ALTER TABLE korva_pdv.propriedade_rural ADD COLUMN IF NOT EXISTS cep                    varchar(10);
ALTER TABLE korva_pdv.propriedade_rural ADD COLUMN IF NOT EXISTS telefone               varchar(20);
CREATE TABLE IF NOT EXISTS korva_pdv.natureza_operacao (
    codigo_natureza_operacao   varchar(5) PRIMARY KEY
);
ALTER TABLE korva_pdv.natureza_operacao ADD COLUMN IF NOT EXISTS descricao                  varchar(100);
CREATE TABLE IF NOT EXISTS korva_pdv.produto (
    sequencial_produto            numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.produto ADD COLUMN IF NOT EXISTS codigo_produto                varchar(20);
ALTER TABLE korva_pdv.produto ADD COLUMN IF NOT EXISTS descricao                     varchar(120);
ALTER TABLE korva_pdv.produto ADD COLUMN IF NOT EXISTS unidade                       varchar(6);
ALTER TABLE korva_pdv.produto ADD COLUMN IF NOT EXISTS id_classificacao_fiscal       numeric;
CREATE TABLE IF NOT EXISTS korva_pdv.classificacao_fiscal (
    id_classificacao_fiscal   numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.classificacao_fiscal ADD COLUMN IF NOT EXISTS ncm                       varchar(10);
ALTER TABLE korva_pdv.classificacao_fiscal ADD COLUMN IF NOT EXISTS cest                      varchar(9);
CREATE TABLE IF NOT EXISTS korva_pdv.parametros (
    codigo_empresa          numeric PRIMARY KEY
);
ALTER TABLE korva_pdv.parametros ADD COLUMN IF NOT EXISTS versao_xml_nfce         varchar(4);
ALTER TABLE korva_pdv.parametros ADD COLUMN IF NOT EXISTS versao_xml              varchar(4);
ALTER TABLE korva_pdv.parametros ADD COLUMN IF NOT EXISTS resp_tecnico_cnpj       varchar(14);
ALTER TABLE korva_pdv.parametros ADD COLUMN IF NOT EXISTS resp_tecnico_contato    varchar(60);
ALTER TABLE korva_pdv.parametros ADD COLUMN IF NOT EXISTS resp_tecnico_email      varchar(60);
ALTER TABLE korva_pdv.parametros ADD COLUMN IF NOT EXISTS resp_tecnico_fone       varchar(14);
CREATE SEQUENCE IF NOT EXISTS korva_pdv.sq_numero_lote_nfce;
CREATE SEQUENCE IF NOT EXISTS korva_pdv.sq_numero_lote_nfe;
