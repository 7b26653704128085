-- The titles of a posted payment transaction, with the values each was
-- paid with.
CREATE TABLE korva_fin.transacao_titulo_pagar (
    id_transacao_titulo_pagar  numeric PRIMARY KEY,
    id_transacao_pagamento     numeric NOT NULL,
    sequencial_titulo_pagar    numeric NOT NULL,
    codigo_tipo_baixa          numeric,
    valor_bruto                numeric(15,2),
    valor_liquido              numeric(15,2),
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

CREATE INDEX transacao_titulo_pagar_transacao ON korva_fin.transacao_titulo_pagar (id_transacao_pagamento);
