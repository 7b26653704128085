-- What came in under a receipt kind of a settlement transaction: the bank
-- receipt of a kind B, the cheques of a kind C, the new titles of a
-- conversion (V) or promissory note (P).
CREATE TABLE korva_fin.transacao_recebimento (
    id_transacao_recebimento       numeric PRIMARY KEY,
    id_transacao_tipo_baixa        numeric NOT NULL REFERENCES korva_fin.transacao_tipo_baixa,
    sequencial_conta_corrente      numeric,
    codigo_historico_bancario      numeric,
    codigo_especie_movimento       varchar(10),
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
    valor_credito_indefinido       numeric(15,2),
    -- The cost object a received cheque is charged to.
    codigo_objeto_custo            numeric
);

CREATE INDEX transacao_recebimento_tipo_baixa ON korva_fin.transacao_recebimento (id_transacao_tipo_baixa);

CREATE SEQUENCE korva_fin.sq_transacao_recebimento;
