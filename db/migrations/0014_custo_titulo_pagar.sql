-- Origin, observation and accounting history of a title's cost rows, and
-- the species that require a cost distribution.
ALTER TABLE korva_fin.custo_titulo_pagar
    ADD COLUMN origem       varchar(1),
    ADD COLUMN observacao   varchar(500),
    ADD COLUMN id_historico numeric,
    ALTER COLUMN valor TYPE numeric,
    ALTER COLUMN valor SET DEFAULT 0;

ALTER TABLE korva_fin.especie_titulo ADD COLUMN obrigatorio_rateio_custo_pagar numeric(1) DEFAULT 0;

-- What a cost row is checked against: commitment groups, commitments per
-- company and cost object, the employees' cost objects, the commitments'
-- minimum terms and the accounting histories.
ALTER TABLE korva_ger.empenho ADD COLUMN codigo_grupo_empenho numeric;
ALTER TABLE korva_fin.parametros ADD COLUMN id_parametro numeric;

CREATE TABLE korva_ger.grupo_empenho (
    codigo_grupo_empenho  numeric PRIMARY KEY,
    descricao             varchar(100),
    tipo                  varchar(1)
);

CREATE TABLE korva_ger.empenho_conta (
    codigo_empresa       numeric NOT NULL,
    codigo_empenho       varchar(30) NOT NULL,
    codigo_objeto_custo  numeric NOT NULL
);

CREATE INDEX empenho_conta_empenho ON korva_ger.empenho_conta (codigo_empenho, codigo_empresa);

CREATE TABLE korva_ger.objeto_custo_funcionario (
    codigo_funcionario   numeric NOT NULL,
    codigo_objeto_custo  numeric NOT NULL
);

CREATE TABLE korva_fin.parametros_empenho (
    id_parametro            numeric NOT NULL,
    codigo_empenho          varchar(30) NOT NULL,
    dias_minimo_vencimento  numeric
);

CREATE TABLE korva_fis.historico (
    id_historico      numeric PRIMARY KEY,
    codigo_historico  numeric NOT NULL,
    descricao         varchar(200)
);

-- The payment history of a title: settlement kinds, bank movements, invoice
-- offsets (also those waiting for approval), payment reversals and the
-- goods-return invoices an offset may use.
ALTER TABLE korva_fin.pagamento_titulo
    ADD COLUMN codigo_tipo_baixa numeric,
    ADD COLUMN observacao        varchar(500);

CREATE TABLE korva_fin.tipo_baixa (
    codigo_tipo_baixa  numeric PRIMARY KEY,
    descricao          varchar(60),
    pagar              numeric(1) DEFAULT 0,
    -- 'B' bank, 'C' cheque, 'D' offset.
    tipo               varchar(1)
);

CREATE TABLE korva_fin.movimento_bancario (
    sequencial_movimento_bancario  numeric PRIMARY KEY,
    sequencial_conta_corrente      numeric,
    data                           date,
    -- Kind of the movement's document (cheque, transfer, ...).
    especie                        varchar(10),
    documento                      varchar(30),
    valor                          numeric(15,2),
    -- 'C': reconciled with the bank statement.
    situacao                       varchar(1)
);

CREATE TABLE korva_fin.pagamento_fatura (
    id_pagamento_fatura      numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    data                     date,
    codigo_tipo_baixa        numeric,
    valor_bruto              numeric(15,2),
    valor_acrescimo          numeric(15,2),
    valor_desconto           numeric(15,2),
    valor_pago               numeric(15,2),
    cotacao                  numeric(18,6),
    observacao               varchar(500),
    usuario                  varchar(60),
    data_criacao             timestamp(0)
);

CREATE INDEX pagamento_fatura_titulo ON korva_fin.pagamento_fatura (sequencial_titulo_pagar);

CREATE TABLE korva_ger.pagamento_fatura_wf (
    id_pagamento_fatura_wf   numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    data                     date,
    codigo_tipo_baixa        numeric,
    valor_bruto              numeric(15,2),
    valor_acrescimo          numeric(15,2),
    valor_desconto           numeric(15,2),
    valor_pago               numeric(15,2),
    cotacao                  numeric(18,6),
    observacao               varchar(500),
    -- 'P' pending.
    situacao                 varchar(1),
    usuario                  varchar(60),
    data_criacao             timestamp(0)
);

CREATE INDEX pagamento_fatura_wf_titulo ON korva_ger.pagamento_fatura_wf (sequencial_titulo_pagar);

CREATE TABLE korva_fin.estorno_pagamento (
    id_estorno_pagamento           numeric PRIMARY KEY,
    sequencial_movimento_estornado numeric,
    sequencial_movimento_gerado    numeric,
    data                           date,
    usuario                        varchar(60),
    data_criacao                   timestamp(0)
);

CREATE TABLE korva_fin.estorno_pagamento_titulo (
    id_estorno_pagamento     numeric NOT NULL,
    sequencial_titulo_pagar  numeric NOT NULL,
    codigo_tipo_baixa        numeric,
    moeda_pagamento          numeric,
    valor_bruto              numeric(15,2),
    valor_acrescimo          numeric(15,2),
    valor_desconto           numeric(15,2),
    valor_pago               numeric(15,2),
    cotacao                  numeric(18,6),
    observacao               varchar(500)
);

CREATE INDEX estorno_pagamento_titulo_titulo ON korva_fin.estorno_pagamento_titulo (sequencial_titulo_pagar);

CREATE TABLE korva_mat.nota_devolucao (
    sequencial_nota_devolucao  numeric PRIMARY KEY,
    numero_nota                varchar(20)
);

CREATE TABLE korva_mat.nota_devolucao_abatimento (
    id_pagamento_fatura        numeric NOT NULL,
    sequencial_nota_devolucao  numeric NOT NULL
);

-- Occurrences: observation, creation time and origin of each, kinds with a
-- complement, who may use a kind and delete occurrences, and the logistics
-- occurrences that own some of them.
SELECT korva.cria_esquema('pkg_ocorrencia_pagar');

ALTER TABLE korva_fin.historico_ocorrencia
    ADD COLUMN observacao              varchar(1024),
    ADD COLUMN data_criacao            timestamp(0),
    ADD COLUMN sequencial_nota_entrada numeric,
    ADD COLUMN origem                  varchar(1);

CREATE SEQUENCE korva_fin.sq_historico_ocorrencia;

ALTER TABLE korva_fin.ocorrencia_pagar ADD COLUMN complemento numeric(1) DEFAULT 0;

ALTER TABLE korva_rh.funcionario ADD COLUMN permite_excluir_ocorrencia numeric(1);

CREATE TABLE korva_fin.ocorrencia_pagar_usuario (
    codigo_ocorrencia  numeric NOT NULL,
    usuario            varchar(60) NOT NULL
);

CREATE TABLE korva_fin.ocorrencia_logistica (
    id_ocorrencia_logistica  numeric PRIMARY KEY,
    id_historico_ocorrencia  numeric
);
