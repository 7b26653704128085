-- Titles payable: the whole title record, species and their users, approval
-- history, financial parameters, index rates, occurrences and enrolments.
SELECT korva.cria_esquema('korva_acad');

ALTER TABLE korva_fin.titulo_pagar
    ADD COLUMN IF NOT EXISTS valor                          numeric(15,2),
    ADD COLUMN IF NOT EXISTS codigo_objeto_custo            numeric,
    ADD COLUMN IF NOT EXISTS codigo_empenho                 numeric,
    ADD COLUMN IF NOT EXISTS valor_pago                     numeric(15,2),
    ADD COLUMN IF NOT EXISTS sequencial_especie_titulo      numeric,
    ADD COLUMN IF NOT EXISTS origem                         varchar(1),
    ADD COLUMN IF NOT EXISTS justificativa                  varchar(500),
    ADD COLUMN IF NOT EXISTS usuario_baixa                  varchar(60),
    ADD COLUMN IF NOT EXISTS codigo_tipo_baixa              numeric,
    ADD COLUMN IF NOT EXISTS codigo_indice                  numeric,
    ADD COLUMN IF NOT EXISTS numero_recno_dataflex          numeric,
    ADD COLUMN IF NOT EXISTS codigo_usuario                 numeric,
    ADD COLUMN IF NOT EXISTS codigo_banco                   numeric,
    ADD COLUMN IF NOT EXISTS sequencial_nota_entrada        numeric,
    ADD COLUMN IF NOT EXISTS juros_multa                    numeric(15,4),
    ADD COLUMN IF NOT EXISTS juros_mora                     numeric(15,4),
    ADD COLUMN IF NOT EXISTS finalidade_cheque              varchar(100),
    ADD COLUMN IF NOT EXISTS finalidade_titulo              varchar(100),
    ADD COLUMN IF NOT EXISTS codigo_representante           numeric,
    ADD COLUMN IF NOT EXISTS observacao                     varchar(1024),
    ADD COLUMN IF NOT EXISTS codigo_cliente                 numeric,
    ADD COLUMN IF NOT EXISTS pedido_cheque                  numeric(1),
    ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor        varchar(5),
    ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor      varchar(10),
    ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor      varchar(2),
    ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor      varchar(20),
    ADD COLUMN IF NOT EXISTS digito_conta_fornecedor        varchar(2),
    ADD COLUMN IF NOT EXISTS nosso_numero                   varchar(30),
    ADD COLUMN IF NOT EXISTS ano_nosso_numero               numeric(4),
    ADD COLUMN IF NOT EXISTS status_pagfor                  varchar(2),
    ADD COLUMN IF NOT EXISTS data_baixa_pagfor              date,
    ADD COLUMN IF NOT EXISTS carteira                       varchar(5),
    ADD COLUMN IF NOT EXISTS valor_documento                numeric(15,2),
    ADD COLUMN IF NOT EXISTS fator_vencimento               varchar(4),
    ADD COLUMN IF NOT EXISTS campo_livre                    varchar(25),
    ADD COLUMN IF NOT EXISTS digito_codigo_barra            varchar(1),
    ADD COLUMN IF NOT EXISTS modalidade_pagamento           varchar(5),
    ADD COLUMN IF NOT EXISTS finalidade_doc                 varchar(5),
    ADD COLUMN IF NOT EXISTS tipo_documento                 varchar(5),
    ADD COLUMN IF NOT EXISTS tipo_conta                     varchar(5),
    ADD COLUMN IF NOT EXISTS instrucao                      varchar(40),
    ADD COLUMN IF NOT EXISTS usuario_aprovacao_pagto        varchar(60),
    ADD COLUMN IF NOT EXISTS data_aprovacao_pagto           date,
    ADD COLUMN IF NOT EXISTS id_contrato                    numeric,
    ADD COLUMN IF NOT EXISTS valor_juros                    numeric(15,2),
    ADD COLUMN IF NOT EXISTS situacao_aprovacao             varchar(1) DEFAULT 'N',
    ADD COLUMN IF NOT EXISTS documento                      varchar(30),
    ADD COLUMN IF NOT EXISTS usuario_criacao                varchar(60),
    ADD COLUMN IF NOT EXISTS codigo_empresa_local           numeric,
    ADD COLUMN IF NOT EXISTS usuario_redirecionamento       varchar(60),
    ADD COLUMN IF NOT EXISTS data_redirecionamento          timestamp(0),
    ADD COLUMN IF NOT EXISTS data_integracao                date,
    ADD COLUMN IF NOT EXISTS data_envio                     date,
    ADD COLUMN IF NOT EXISTS data_criacao                   timestamp(0) DEFAULT LOCALTIMESTAMP(0),
    ADD COLUMN IF NOT EXISTS razao_social_favorecido        varchar(150),
    ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido         varchar(1),
    ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido            varchar(20),
    ADD COLUMN IF NOT EXISTS valor_carteira                 numeric(15,2),
    ADD COLUMN IF NOT EXISTS excluir_fluxo_caixa            numeric(1),
    ADD COLUMN IF NOT EXISTS data_fechamento_cambio         date,
    ADD COLUMN IF NOT EXISTS valor_fechamento_cambio        numeric(15,6),
    ADD COLUMN IF NOT EXISTS compra_gado_aprovada           numeric(1),
    ADD COLUMN IF NOT EXISTS id_integracao_contabil         numeric,
    ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev      numeric,
    ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_gnre     numeric,
    ADD COLUMN IF NOT EXISTS sequencial_tributacao_entrada  numeric,
    ADD COLUMN IF NOT EXISTS codigo_favorecido              numeric,
    ADD COLUMN IF NOT EXISTS id_cte_viagem                  numeric,
    ADD COLUMN IF NOT EXISTS titulo_icms_frete              numeric(1),
    ADD COLUMN IF NOT EXISTS pagamento_antecipado_liberado  numeric(1),
    ADD COLUMN IF NOT EXISTS id_adiantamento_fornecedor     numeric,
    ADD COLUMN IF NOT EXISTS sequencial_romaneio            numeric,
    ADD COLUMN IF NOT EXISTS observacao_pagfor              varchar(40),
    ADD COLUMN IF NOT EXISTS id_conta_corrente_entidade     numeric,
    ADD COLUMN IF NOT EXISTS id_contrato_cambio             numeric;
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_titulo_pagar;
CREATE INDEX IF NOT EXISTS titulo_pagar_empresa ON korva_fin.titulo_pagar (codigo_empresa);

ALTER TABLE korva_fin.indice ADD COLUMN IF NOT EXISTS mascara varchar(30), ADD COLUMN IF NOT EXISTS cifra varchar(5);
ALTER TABLE korva.config_korva
    ADD COLUMN IF NOT EXISTS moeda_estrangeira1        numeric,
    ADD COLUMN IF NOT EXISTS aprovacao_pagamento       numeric(1),
    ADD COLUMN IF NOT EXISTS utiliza_replicacao_dados  numeric(1),
    ADD COLUMN IF NOT EXISTS utiliza_academico         numeric(1);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS codigo_indice numeric;
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS nome_fantasia varchar(100), ADD COLUMN IF NOT EXISTS bloqueado numeric(1);
ALTER TABLE korva_rh.funcionario
    ADD COLUMN IF NOT EXISTS visualizar_titulo_pagar      numeric(1),
    ADD COLUMN IF NOT EXISTS alterar_distribuicao         numeric(1),
    ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin  numeric(1);

CREATE TABLE IF NOT EXISTS korva_fin.especie_titulo (
    sequencial_especie_titulo  numeric PRIMARY KEY,
    codigo_especie             varchar(5) NOT NULL,
    descricao                  varchar(60)
);
CREATE UNIQUE INDEX especie_titulo_codigo ON korva_fin.especie_titulo (codigo_especie);

CREATE TABLE IF NOT EXISTS korva_fin.especie_titulo_usuario (
    id_especie_titulo  numeric NOT NULL REFERENCES korva_fin.especie_titulo (sequencial_especie_titulo),
    usuario            varchar(60) NOT NULL,
    PRIMARY KEY (id_especie_titulo, usuario)
);

CREATE TABLE IF NOT EXISTS korva_fin.titulo_pagar_aprovacao (
    sequencial_titulo_pagar  numeric NOT NULL,
    tipo                     varchar(1) NOT NULL,
    usuario                  varchar(60),
    data                     timestamp(0)
);
CREATE INDEX IF NOT EXISTS titulo_pagar_aprovacao_titulo ON korva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar);

CREATE TABLE IF NOT EXISTS korva_fin.parametros (
    codigo_empresa                  numeric PRIMARY KEY,
    codigo_empresa_local_tit_pagar  numeric,
    altera_titulo_pagar             numeric(1),
    dias_vencimento_futuro_pagar    numeric,
    dias_minimo_vencimento          numeric,
    ocorrencia_adiantamento         numeric
);

CREATE TABLE IF NOT EXISTS korva_fin.indice_valor (
    codigo_indice  numeric NOT NULL,
    data           date NOT NULL,
    valor          numeric(18,6) NOT NULL,
    PRIMARY KEY (codigo_indice, data)
);

CREATE TABLE IF NOT EXISTS korva_fin.historico_ocorrencia (
    id_historico_ocorrencia  numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    codigo_ocorrencia        numeric NOT NULL,
    complemento              varchar(250),
    data                     timestamp(0),
    usuario                  varchar(60)
);
CREATE INDEX IF NOT EXISTS historico_ocorrencia_titulo ON korva_fin.historico_ocorrencia (sequencial_titulo_pagar);

CREATE TABLE IF NOT EXISTS korva_fin.ocorrencia_pagar (
    codigo_ocorrencia  numeric PRIMARY KEY,
    descricao          varchar(60),
    tipo_complemento   varchar(1),
    campo_modificacao  varchar(1),
    tipo_modificacao   varchar(1),
    atualiza_titulo    numeric(1)
);

CREATE TABLE IF NOT EXISTS korva_fis.parametro_contabil (
    nome     varchar(60) PRIMARY KEY,
    valor_n  numeric,
    valor_c  varchar(250)
);

CREATE TABLE IF NOT EXISTS korva_acad.pessoa (
    id_pessoa  numeric PRIMARY KEY,
    nome       varchar(150)
);
CREATE TABLE IF NOT EXISTS korva_acad.curso (
    id_curso        numeric PRIMARY KEY,
    descricao       varchar(100),
    codigo_empresa  numeric
);
CREATE TABLE IF NOT EXISTS korva_acad.serie (
    id_serie   numeric PRIMARY KEY,
    id_curso   numeric NOT NULL REFERENCES korva_acad.curso (id_curso),
    descricao  varchar(100)
);
CREATE TABLE IF NOT EXISTS korva_acad.matricula (
    id_matricula  numeric PRIMARY KEY,
    id_serie      numeric NOT NULL REFERENCES korva_acad.serie (id_serie),
    id_pessoa     numeric,
    ano           numeric(4),
    situacao      varchar(20)
);

ALTER TABLE korva_fin.contrato
    ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric,
    ADD COLUMN IF NOT EXISTS id_tipo_contrato numeric,
    ADD COLUMN IF NOT EXISTS codigo_empresa numeric,
    ADD COLUMN IF NOT EXISTS data_emissao date,
    ADD COLUMN IF NOT EXISTS data_vencimento date,
    ADD COLUMN IF NOT EXISTS valor numeric(15,2);
CREATE TABLE IF NOT EXISTS korva_fin.tipo_contrato (
    id_tipo_contrato        numeric PRIMARY KEY,
    descricao               varchar(60),
    tipo                    varchar(2),
    codigo_fornecedor_tit   numeric
);
CREATE TABLE IF NOT EXISTS korva_fin.conta_corrente_entidade (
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
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_entidades
    ON korva_fin.conta_corrente_entidade (id_entidade, id_entidade_favorecido);

ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric;

CREATE TABLE IF NOT EXISTS korva_fin.custo_titulo_pagar (
    id_custo_titulo_pagar    numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    codigo_objeto_custo      numeric,
    codigo_empenho           numeric,
    codigo_conta_contabil    varchar(30),
    valor                    numeric(15,2)
);

CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_custo_titulo_pagar;
CREATE INDEX IF NOT EXISTS custo_titulo_pagar_titulo ON korva_fin.custo_titulo_pagar (sequencial_titulo_pagar);


CREATE TABLE IF NOT EXISTS korva_fin.pagamento_titulo (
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

CREATE INDEX IF NOT EXISTS pagamento_titulo_titulo ON korva_fin.pagamento_titulo (sequencial_titulo_pagar);

CREATE TABLE IF NOT EXISTS korva_fin.historico_cancelamento_pagfor (
    sequencial_titulo_pagar     numeric NOT NULL,
    sequencial_pagamento        numeric,
    id_titulo_pagar_modalidade  numeric,
    data_pagamento              date,
    retorno                     varchar(1),
    usuario_cancelamento        varchar(60),
    data_cancelamento           timestamp(0),
    data_baixa                  date
);

CREATE INDEX IF NOT EXISTS historico_cancelamento_pagfor_titulo ON korva_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar);

CREATE TABLE IF NOT EXISTS korva_fin.historico_cancelamento_liquida (
    tipo          varchar(1) NOT NULL,
    id_documento  numeric NOT NULL,
    data_criacao  timestamp(0),
    data          date,
    usuario       varchar(60),
    valor         numeric(15,2)
);

CREATE INDEX IF NOT EXISTS historico_cancelamento_liquida_documento ON korva_fin.historico_cancelamento_liquida (tipo, id_documento);

CREATE TABLE IF NOT EXISTS korva_fin.pagamento_tit_com_adiantamento (
    sequencial_titulo_pagar         numeric NOT NULL,
    sequencial_titulo_adiantamento  numeric NOT NULL,
    valor_pago                      numeric(15,2),
    data                            date
);

CREATE TABLE IF NOT EXISTS korva_fin.conversao_titulo_pagar (
    sequencial_conversao  numeric PRIMARY KEY,
    data                  date,
    usuario               varchar(60)
);

CREATE TABLE IF NOT EXISTS korva_fin.item_conversao_pagar (
    sequencial_conversao       numeric NOT NULL REFERENCES korva_fin.conversao_titulo_pagar (sequencial_conversao),
    sequencial_titulo_origem   numeric,
    sequencial_titulo_destino  numeric,
    valor                      numeric(15,2)
);


CREATE TABLE IF NOT EXISTS korva_fin.parametro_local_cobranca (
    codigo_empresa        numeric NOT NULL,
    usuario               varchar(60) NOT NULL,
    codigo_empresa_local  numeric NOT NULL,
    PRIMARY KEY (codigo_empresa, usuario)
);
