-- The amount a settlement transaction received under one receipt kind; one
-- row per kind, dropped when its amount returns to 0.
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
