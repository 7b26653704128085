-- Titles payable: the whole title record, species and their users, approval
-- history, financial parameters, index rates, occurrences and enrolments.
SELECT korva.cria_esquema('korva_acad');

ALTER TABLE korva_fin.titulo_pagar
    ADD COLUMN valor                          numeric(15,2),
    ADD COLUMN codigo_objeto_custo            numeric,
    ADD COLUMN codigo_empenho                 numeric,
    ADD COLUMN valor_pago                     numeric(15,2),
    ADD COLUMN sequencial_especie_titulo      numeric,
    ADD COLUMN origem                         varchar(1),
    ADD COLUMN justificativa                  varchar(500),
    ADD COLUMN usuario_baixa                  varchar(60),
    ADD COLUMN codigo_tipo_baixa              numeric,
    ADD COLUMN codigo_indice                  numeric,
    ADD COLUMN numero_recno_dataflex          numeric,
    ADD COLUMN codigo_usuario                 numeric,
    ADD COLUMN codigo_banco                   numeric,
    ADD COLUMN sequencial_nota_entrada        numeric,
    ADD COLUMN juros_multa                    numeric(15,4),
    ADD COLUMN juros_mora                     numeric(15,4),
    ADD COLUMN finalidade_cheque              varchar(100),
    ADD COLUMN finalidade_titulo              varchar(100),
    ADD COLUMN codigo_representante           numeric,
    ADD COLUMN observacao                     varchar(1024),
    ADD COLUMN codigo_cliente                 numeric,
    ADD COLUMN pedido_cheque                  numeric(1),
    ADD COLUMN codigo_banco_fornecedor        varchar(5),
    ADD COLUMN codigo_agencia_fornecedor      varchar(10),
    ADD COLUMN digito_agencia_fornecedor      varchar(2),
    ADD COLUMN conta_corrente_fornecedor      varchar(20),
    ADD COLUMN digito_conta_fornecedor        varchar(2),
    ADD COLUMN nosso_numero                   varchar(30),
    ADD COLUMN ano_nosso_numero               numeric(4),
    ADD COLUMN status_pagfor                  varchar(2),
    ADD COLUMN data_baixa_pagfor              date,
    ADD COLUMN carteira                       varchar(5),
    ADD COLUMN valor_documento                numeric(15,2),
    ADD COLUMN fator_vencimento               varchar(4),
    ADD COLUMN campo_livre                    varchar(25),
    ADD COLUMN digito_codigo_barra            varchar(1),
    ADD COLUMN modalidade_pagamento           varchar(5),
    ADD COLUMN finalidade_doc                 varchar(5),
    ADD COLUMN tipo_documento                 varchar(5),
    ADD COLUMN tipo_conta                     varchar(5),
    ADD COLUMN instrucao                      varchar(40),
    ADD COLUMN usuario_aprovacao_pagto        varchar(60),
    ADD COLUMN data_aprovacao_pagto           date,
    ADD COLUMN id_contrato                    numeric,
    ADD COLUMN valor_juros                    numeric(15,2),
    ADD COLUMN situacao_aprovacao             varchar(1) DEFAULT 'N',
    ADD COLUMN documento                      varchar(30),
    ADD COLUMN usuario_criacao                varchar(60),
    ADD COLUMN codigo_empresa_local           numeric,
    ADD COLUMN usuario_redirecionamento       varchar(60),
    ADD COLUMN data_redirecionamento          timestamp(0),
    ADD COLUMN data_integracao                date,
    ADD COLUMN data_envio                     date,
    ADD COLUMN data_criacao                   timestamp(0) DEFAULT LOCALTIMESTAMP(0),
    ADD COLUMN razao_social_favorecido        varchar(150),
    ADD COLUMN tipo_pessoa_favorecido         varchar(1),
    ADD COLUMN cnpj_cpf_favorecido            varchar(20),
    ADD COLUMN valor_carteira                 numeric(15,2),
    ADD COLUMN excluir_fluxo_caixa            numeric(1),
    ADD COLUMN data_fechamento_cambio         date,
    ADD COLUMN valor_fechamento_cambio        numeric(15,6),
    ADD COLUMN compra_gado_aprovada           numeric(1),
    ADD COLUMN id_integracao_contabil         numeric,
    ADD COLUMN id_boletim_ocorrencia_dev      numeric,
    ADD COLUMN id_boletim_ocorrencia_gnre     numeric,
    ADD COLUMN sequencial_tributacao_entrada  numeric,
    ADD COLUMN codigo_favorecido              numeric,
    ADD COLUMN id_cte_viagem                  numeric,
    ADD COLUMN titulo_icms_frete              numeric(1),
    ADD COLUMN pagamento_antecipado_liberado  numeric(1),
    ADD COLUMN id_adiantamento_fornecedor     numeric,
    ADD COLUMN sequencial_romaneio            numeric,
    ADD COLUMN observacao_pagfor              varchar(40),
    ADD COLUMN id_conta_corrente_entidade     numeric,
    ADD COLUMN id_contrato_cambio             numeric;
CREATE SEQUENCE korva_fin.sq_titulo_pagar;
CREATE INDEX titulo_pagar_empresa ON korva_fin.titulo_pagar (codigo_empresa);

ALTER TABLE korva_fin.indice ADD COLUMN mascara varchar(30), ADD COLUMN cifra varchar(5);
ALTER TABLE korva.config_korva
    ADD COLUMN moeda_estrangeira1        numeric,
    ADD COLUMN aprovacao_pagamento       numeric(1),
    ADD COLUMN utiliza_replicacao_dados  numeric(1),
    ADD COLUMN utiliza_academico         numeric(1);
ALTER TABLE korva_fis.empresa ADD COLUMN codigo_indice numeric;
ALTER TABLE korva_mat.fornecedor ADD COLUMN nome_fantasia varchar(100), ADD COLUMN bloqueado numeric(1);
ALTER TABLE korva_rh.funcionario
    ADD COLUMN visualizar_titulo_pagar      numeric(1),
    ADD COLUMN alterar_distribuicao         numeric(1),
    ADD COLUMN permite_excluir_distrib_fin  numeric(1);

CREATE TABLE korva_fin.especie_titulo (
    sequencial_especie_titulo  numeric PRIMARY KEY,
    codigo_especie             varchar(5) NOT NULL,
    descricao                  varchar(60)
);
CREATE UNIQUE INDEX especie_titulo_codigo ON korva_fin.especie_titulo (codigo_especie);

CREATE TABLE korva_fin.especie_titulo_usuario (
    id_especie_titulo  numeric NOT NULL REFERENCES korva_fin.especie_titulo (sequencial_especie_titulo),
    usuario            varchar(60) NOT NULL,
    PRIMARY KEY (id_especie_titulo, usuario)
);

CREATE TABLE korva_fin.titulo_pagar_aprovacao (
    sequencial_titulo_pagar  numeric NOT NULL,
    tipo                     varchar(1) NOT NULL,
    usuario                  varchar(60),
    data                     timestamp(0)
);
CREATE INDEX titulo_pagar_aprovacao_titulo ON korva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar);

CREATE TABLE korva_fin.parametros (
    codigo_empresa                  numeric PRIMARY KEY,
    codigo_empresa_local_tit_pagar  numeric,
    altera_titulo_pagar             numeric(1),
    dias_vencimento_futuro_pagar    numeric,
    dias_minimo_vencimento          numeric,
    ocorrencia_adiantamento         numeric
);

CREATE TABLE korva_fin.indice_valor (
    codigo_indice  numeric NOT NULL REFERENCES korva_fin.indice (codigo_indice),
    data           date NOT NULL,
    valor          numeric(18,6) NOT NULL,
    PRIMARY KEY (codigo_indice, data)
);

CREATE TABLE korva_fin.historico_ocorrencia (
    id_historico_ocorrencia  numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    codigo_ocorrencia        numeric NOT NULL,
    complemento              varchar(250),
    data                     timestamp(0),
    usuario                  varchar(60)
);
CREATE INDEX historico_ocorrencia_titulo ON korva_fin.historico_ocorrencia (sequencial_titulo_pagar);

CREATE TABLE korva_fin.ocorrencia_pagar (
    codigo_ocorrencia  numeric PRIMARY KEY,
    descricao          varchar(60),
    tipo_complemento   varchar(1),
    campo_modificacao  varchar(1),
    tipo_modificacao   varchar(1),
    atualiza_titulo    numeric(1)
);

CREATE TABLE korva_fis.parametro_contabil (
    nome     varchar(60) PRIMARY KEY,
    valor_n  numeric,
    valor_c  varchar(250)
);

CREATE TABLE korva_acad.curso (
    id_curso        numeric PRIMARY KEY,
    descricao       varchar(100),
    codigo_empresa  numeric
);
CREATE TABLE korva_acad.serie (
    id_serie   numeric PRIMARY KEY,
    id_curso   numeric NOT NULL REFERENCES korva_acad.curso (id_curso),
    descricao  varchar(100)
);
CREATE TABLE korva_acad.matricula (
    id_matricula  numeric PRIMARY KEY,
    id_serie      numeric NOT NULL REFERENCES korva_acad.serie (id_serie),
    id_pessoa     numeric,
    ano           numeric(4),
    situacao      varchar(20)
);

ALTER TABLE korva_fin.contrato ADD COLUMN codigo_fornecedor numeric, ADD COLUMN id_tipo_contrato numeric;
CREATE TABLE korva_fin.tipo_contrato (
    id_tipo_contrato        numeric PRIMARY KEY,
    descricao               varchar(60),
    tipo                    varchar(2),
    codigo_fornecedor_tit   numeric
);
CREATE TABLE korva_fin.conta_corrente_entidade (
    id_conta_corrente_entidade  numeric PRIMARY KEY,
    id_entidade                 numeric NOT NULL,
    id_entidade_favorecido      numeric NOT NULL,
    codigo_banco                numeric,
    agencia                     varchar(10),
    digito_agencia              varchar(2),
    conta                       varchar(20),
    digito_conta                varchar(2),
    tipo_pessoa_favorecido      varchar(1)
);
CREATE INDEX conta_corrente_entidade_entidades
    ON korva_fin.conta_corrente_entidade (id_entidade, id_entidade_favorecido);

ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN sequencial_especie_titulo numeric;

CREATE TABLE korva_fin.custo_titulo_pagar (
    id_custo_titulo_pagar    numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    codigo_objeto_custo      numeric,
    codigo_empenho           numeric,
    codigo_conta_contabil    varchar(30),
    valor                    numeric(15,2)
);

CREATE SEQUENCE korva_fin.sq_custo_titulo_pagar;
CREATE INDEX custo_titulo_pagar_titulo ON korva_fin.custo_titulo_pagar (sequencial_titulo_pagar);

CREATE TABLE korva_fin.titulo_pagar_anexos (
    id_titulo_pagar_anexos   numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    descricao                varchar(250),
    nome_arquivo             varchar(250),
    arquivo                  bytea
);

CREATE SEQUENCE korva_fin.sq_titulo_pagar_anexos;
CREATE INDEX titulo_pagar_anexos_titulo ON korva_fin.titulo_pagar_anexos (sequencial_titulo_pagar);

CREATE TABLE korva_fin.pagamento_titulo (
    sequencial_pagamento_titulo     numeric PRIMARY KEY,
    sequencial_titulo_pagar         numeric NOT NULL,
    sequencial_movimento_bancario   numeric,
    data_pagamento                  date,
    valor_bruto                     numeric(15,2),
    valor_acrescimo                 numeric(15,2),
    valor_desconto                  numeric(15,2),
    valor_pago                      numeric(15,2),
    moeda_pagamento                 numeric,
    cotacao                         numeric(18,6),
    id_titulo_pagar_modalidade      numeric,
    usuario                         varchar(60),
    data_criacao                    timestamp(0)
);

CREATE INDEX pagamento_titulo_titulo ON korva_fin.pagamento_titulo (sequencial_titulo_pagar);

CREATE TABLE korva_fin.historico_cancelamento_pagfor (
    sequencial_titulo_pagar     numeric NOT NULL,
    sequencial_pagamento        numeric,
    id_titulo_pagar_modalidade  numeric,
    data_pagamento              date,
    retorno                     varchar(1),
    usuario_cancelamento        varchar(60),
    data_cancelamento           timestamp(0),
    data_baixa                  date
);

CREATE INDEX historico_cancelamento_pagfor_titulo ON korva_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar);

CREATE TABLE korva_fin.historico_cancelamento_liquida (
    tipo          varchar(1) NOT NULL,
    id_documento  numeric NOT NULL,
    data_criacao  timestamp(0),
    data          date,
    usuario       varchar(60),
    valor         numeric(15,2)
);

CREATE INDEX historico_cancelamento_liquida_documento ON korva_fin.historico_cancelamento_liquida (tipo, id_documento);

CREATE TABLE korva_fin.pagamento_tit_com_adiantamento (
    sequencial_titulo_pagar         numeric NOT NULL,
    sequencial_titulo_adiantamento  numeric NOT NULL,
    valor_pago                      numeric(15,2),
    data                            date
);

CREATE TABLE korva_fin.conversao_titulo_pagar (
    sequencial_conversao  numeric PRIMARY KEY,
    data                  date,
    usuario               varchar(60)
);

CREATE TABLE korva_fin.item_conversao_pagar (
    sequencial_conversao       numeric NOT NULL REFERENCES korva_fin.conversao_titulo_pagar (sequencial_conversao),
    sequencial_titulo_origem   numeric,
    sequencial_titulo_destino  numeric,
    valor                      numeric(15,2)
);
