-- Payments of titles payable, one per bank movement.
CREATE TABLE korva_fin.pagamento_titulo (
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
    codigo_tipo_baixa               numeric,
    observacao                      varchar(500),
    usuario                         varchar(60),
    data_criacao                    timestamp(0),
    -- The ledger accounts of the charges and discounts; a paid title's
    -- modification changes only these and OBSERVACAO.
    conta_acrescimo1                numeric,
    conta_acrescimo2                numeric,
    conta_desconto1                 numeric,
    conta_desconto2                 numeric
);

CREATE INDEX pagamento_titulo_titulo ON korva_fin.pagamento_titulo (sequencial_titulo_pagar);
CREATE INDEX pagamento_titulo_movimento ON korva_fin.pagamento_titulo (sequencial_movimento_bancario);
