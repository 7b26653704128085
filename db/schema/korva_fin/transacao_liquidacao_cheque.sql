-- A write-off of received cheques that pay the titles of a payment
-- transaction (kind 'T').
CREATE TABLE korva_fin.transacao_liquidacao_cheque (
    id_transacao_liquidacao_cheque  numeric PRIMARY KEY,
    id_transacao_pagamento          numeric,
    codigo_empresa                  numeric,
    codigo_empresa_local            numeric,
    data_base                       date,
    usuario                         varchar(60),
    data_criacao                    timestamp(0)
);

CREATE SEQUENCE korva_fin.sq_transacao_liquidacao_cheque;
