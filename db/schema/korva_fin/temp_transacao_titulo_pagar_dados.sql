-- Session-private rows behind korva_fin.temp_transacao_titulo_pagar: the
-- titles of the payment transaction being made, with the values each one is
-- paid with.
CREATE UNLOGGED TABLE korva_fin.temp_transacao_titulo_pagar_dados (
    pid                        integer NOT NULL DEFAULT pg_backend_pid(),
    id_transacao_titulo_pagar  numeric NOT NULL,
    sequencial_titulo_pagar    numeric NOT NULL,
    valor_liquido              numeric(15,2),
    id_transacao_pagamento     numeric,
    codigo_tipo_baixa          numeric,
    valor_bruto                numeric(15,2),
    acrescimo1                 numeric(15,2),
    acrescimo2                 numeric(15,2),
    desconto1                  numeric(15,2),
    desconto2                  numeric(15,2),
    conta_acrescimo1           numeric,
    conta_acrescimo2           numeric,
    conta_desconto1            numeric,
    conta_desconto2            numeric,
    data                       timestamp(0),
    moeda_pagamento            numeric,
    valor_cotacao              numeric(18,6),
    valor_aberto               numeric(15,2),
    valor_bruto2               numeric(15,2),
    numero_recibo              numeric,
    observacao                 varchar(128)
);

CREATE INDEX temp_transacao_titulo_pagar_pid ON korva_fin.temp_transacao_titulo_pagar_dados (pid, id_transacao_titulo_pagar);

CREATE SEQUENCE korva_fin.sq_transacao_titulo_pagar;
