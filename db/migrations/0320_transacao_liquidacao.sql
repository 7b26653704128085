-- Settlement transactions of titles receivable get their own header; the
-- earlier settlement ids (kept only as offset links) become settled headers,
-- and the offset link now points at the header like the titles do.

CREATE TABLE korva_fin.transacao_liquidacao (
    id_transacao_liquidacao    numeric PRIMARY KEY,
    usuario                    varchar(60),
    data                       timestamp(0),
    codigo_empresa             numeric,
    codigo_empresa_local       numeric,
    sequencial_conta_corrente  numeric,
    data_baixa                 timestamp(0),
    codigo_indice              numeric,
    tc_valor                   numeric(18,6),
    liquidada                  numeric(1) NOT NULL DEFAULT 0,
    id_transacao_liquidacao_modelo numeric,
    id_caixa_abertura          numeric,
    id_caixa_fechamento        numeric
);

CREATE SEQUENCE korva_fin.sq_transacao_liquidacao;

INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, data_baixa, liquidada)
SELECT trp.id_transacao_liquidacao, trp.data_transacao, 1
  FROM korva_fin.transacao_receber_pagar trp;

-- Sequences start past the ids already used.
SELECT setval('korva_fin.sq_transacao_liquidacao', max(id_transacao_liquidacao)::bigint)
  FROM korva_fin.transacao_liquidacao HAVING max(id_transacao_liquidacao) IS NOT NULL;

ALTER TABLE korva_fin.transacao_titulo_receber
    DROP CONSTRAINT transacao_titulo_receber_id_transacao_liquidacao_fkey,
    ADD FOREIGN KEY (id_transacao_liquidacao) REFERENCES korva_fin.transacao_liquidacao,
    ADD COLUMN valor_bruto numeric(15,2) DEFAULT 0,
    ADD COLUMN valor_liquido numeric(15,2) DEFAULT 0,
    ADD COLUMN acrescimo1 numeric(15,2) DEFAULT 0,
    ADD COLUMN acrescimo2 numeric(15,2) DEFAULT 0,
    ADD COLUMN desconto1 numeric(15,2) DEFAULT 0,
    ADD COLUMN desconto2 numeric(15,2) DEFAULT 0,
    ADD COLUMN conta_acrescimo1 numeric,
    ADD COLUMN conta_acrescimo2 numeric,
    ADD COLUMN conta_desconto1 numeric,
    ADD COLUMN conta_desconto2 numeric,
    ADD COLUMN valor_liquidado numeric(15,2) DEFAULT 0,
    ADD COLUMN acrescimo1_dado numeric(15,2) DEFAULT 0,
    ADD COLUMN acrescimo2_dado numeric(15,2) DEFAULT 0,
    ADD COLUMN desconto1_dado numeric(15,2) DEFAULT 0,
    ADD COLUMN desconto2_dado numeric(15,2) DEFAULT 0;

CREATE SEQUENCE korva_fin.sq_transacao_titulo_receber;
SELECT setval('korva_fin.sq_transacao_titulo_receber', max(id_transacao_titulo_receber)::bigint)
  FROM korva_fin.transacao_titulo_receber HAVING max(id_transacao_titulo_receber) IS NOT NULL;

ALTER TABLE korva_fin.transacao_receber_pagar
    ADD FOREIGN KEY (id_transacao_liquidacao) REFERENCES korva_fin.transacao_liquidacao,
    ADD COLUMN id_transacao_pagamento numeric;

ALTER TABLE korva_fin.tipo_baixa
    ADD COLUMN receber numeric(1) DEFAULT 0,
    ADD COLUMN gerar_estorno_comissao numeric(1),
    ADD COLUMN recebimento_graos numeric(1),
    ADD COLUMN exibir_alerta_adiantamento numeric(1);

CREATE TABLE korva_fin.transacao_tipo_baixa (
    id_transacao_tipo_baixa      numeric PRIMARY KEY,
    id_transacao_liquidacao      numeric NOT NULL REFERENCES korva_fin.transacao_liquidacao,
    codigo_tipo_baixa            numeric NOT NULL REFERENCES korva_fin.tipo_baixa,
    valor                        numeric(15,2) NOT NULL DEFAULT 0,
    valor_troco_cheque           numeric(15,2) DEFAULT 0,
    id_armazem                   numeric,
    observacao                   varchar(2000),
    numero_comprovante_retencao  varchar(30),
    data_pagamento               timestamp(0),
    numero_fatura                varchar(30),
    UNIQUE (id_transacao_liquidacao, codigo_tipo_baixa)
);

CREATE SEQUENCE korva_fin.sq_transacao_tipo_baixa;

CREATE TABLE korva_fin.transacao_recebimento (
    id_transacao_recebimento       numeric PRIMARY KEY,
    id_transacao_tipo_baixa        numeric NOT NULL REFERENCES korva_fin.transacao_tipo_baixa,
    sequencial_conta_corrente      numeric,
    codigo_historico_bancario      numeric,
    codigo_especie_movimento       numeric,
    sequencial_movimento_bancario  numeric,
    documento                      varchar(30),
    valor                          numeric(15,2),
    codigo_banco                   numeric,
    codigo_agencia                 varchar(10),
    sequencial_agencia             numeric,
    numero_conta                   varchar(20),
    sequencial_especie_titulo      numeric,
    numero_cheque                  varchar(20),
    data_vencimento_original       timestamp(0),
    data_vencimento                timestamp(0),
    portador                       varchar(100),
    codigo_barra                   varchar(60),
    codigo_empresa                 numeric,
    codigo_empresa_local           numeric,
    codigo_empresa_origem          numeric,
    sequencial_titulo_receber      numeric,
    numero_titulo                  varchar(30),
    codigo_representante           numeric,
    codigo_empenho                 varchar(30),
    id_especie_cobranca            numeric,
    data_emissao                   timestamp(0),
    codigo_indice                  numeric,
    multa                          numeric(15,2),
    mora_diaria                    numeric(15,4),
    desconto                       numeric(15,2),
    data_desconto                  timestamp(0),
    numero_titulo_banco            varchar(30),
    despesas                       numeric(15,2),
    observacao                     varchar(2000),
    origem                         varchar(1),
    codigo_cliente_emitente        numeric,
    valor_credito_indefinido       numeric(15,2)
);

CREATE INDEX transacao_recebimento_tipo_baixa ON korva_fin.transacao_recebimento (id_transacao_tipo_baixa);

CREATE SEQUENCE korva_fin.sq_transacao_recebimento;

CREATE TABLE korva_fin.tipo_baixa_especie_cobranca (
    codigo_tipo_baixa    numeric NOT NULL,
    id_especie_cobranca  numeric NOT NULL,
    PRIMARY KEY (codigo_tipo_baixa, id_especie_cobranca)
);

SELECT korva.cria_esquema('pkg_transacao_liquidacao');
