-- Credits that came into a bank account before they were known: 'I' not yet
-- identified, 'A' a customer's advance, 'V' a return. A credit is reversed
-- while usuario_estorno is set, identified while data_identificacao is set.
CREATE TABLE korva_fin.credito_indefinido (
    sequencial_credito_indefinido  numeric PRIMARY KEY,
    tipo                           varchar(1) NOT NULL,
    codigo_cliente                 numeric,
    sequencial_movimento_bancario  numeric,
    valor                          numeric(15,2),
    data_identificacao             timestamp(0),
    data_estorno                   timestamp(0),
    codigo_tipo_baixa              numeric,
    -- 'M' registered by hand in the identification list; anything else came
    -- from a receipt.
    origem                         varchar(1),
    tipo_criacao                   varchar(1),
    data_alteracao_tipo            timestamp(0),
    cliente_primeira_identificacao numeric,
    usuario_estorno                varchar(60),
    -- What the return movement of a 'V' credit is made of, and its key once made.
    historico_bancario_devolucao   numeric,
    especie_movimento_devolucao    varchar(10),
    documento_devolucao            varchar(30),
    data_devolucao                 timestamp(0),
    sequencial_movimento_devolucao numeric
);

CREATE INDEX credito_indefinido_cliente ON korva_fin.credito_indefinido (codigo_cliente);
CREATE INDEX credito_indefinido_movimento ON korva_fin.credito_indefinido (sequencial_movimento_bancario);
CREATE SEQUENCE korva_fin.sq_credito_indefinido START 1000;
