-- Movements of the companies' current accounts. A company cheque is a movement
-- of species 'CHE' whose DOCUMENTO is its number ('-' until printed).
CREATE TABLE korva_fin.movimento_bancario (
    sequencial_movimento_bancario  numeric PRIMARY KEY,
    sequencial_conta_corrente      numeric,
    data                           date,
    -- Kind of the movement's document as the payment history shows it.
    especie                        varchar(10),
    documento                      varchar(30),
    valor                          numeric(15,2),
    -- 'C': reconciled with the bank statement.
    situacao                       varchar(1),
    codigo_empresa                 numeric,
    codigo_historico               numeric,
    codigo_especie_movimento       varchar(10),
    complemento                    varchar(100),
    nominal                        varchar(100),
    codigo_empenho                 varchar(30),
    codigo_objeto_custo            numeric,
    sequencial_cobranca            numeric,
    -- 'R' the return of a credit, 'B' a credit's return movement, ...
    origem                         varchar(1),
    data_vencimento                date,
    data_conciliacao               date,
    usuario_estorno                varchar(60),
    justificativa_estorno          varchar(500),
    data_estorno                   date,
    imprime_recibo                 numeric(1),
    -- The payment-order item the movement came from, if any.
    id_ordem_pagamento_item        numeric,
    -- The row's version: one more at every change (trigger <table>_versao),
    -- with the session and user that made it; a save checks it against the
    -- version it read (korva.confere_versao).
    versao_registro               bigint NOT NULL DEFAULT 0,
    sessao_versao                 varchar(40),
    base_versao_sessao            bigint,
    usuario_versao                varchar(60)
);

CREATE INDEX movimento_bancario_conta ON korva_fin.movimento_bancario (sequencial_conta_corrente, data);
CREATE SEQUENCE korva_fin.sq_movimento_bancario;
CREATE INDEX movimento_bancario_data ON korva_fin.movimento_bancario (data);
