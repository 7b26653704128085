-- What a payment reversal gave back to each title payable.
CREATE TABLE korva_fin.estorno_pagamento_titulo (
    id_estorno_pagamento_titulo  numeric,
    id_estorno_pagamento     numeric NOT NULL,
    sequencial_titulo_pagar  numeric NOT NULL,
    codigo_tipo_baixa        numeric,
    moeda_pagamento          numeric,
    valor_bruto              numeric(15,2),
    valor_acrescimo          numeric(15,2),
    valor_desconto           numeric(15,2),
    valor_pago               numeric(15,2),
    cotacao                  numeric(18,6),
    observacao               varchar(500),
    -- The payment row as it stood, so that undoing the reversal puts it back.
    sequencial_pagamento_titulo    numeric,
    sequencial_movimento_bancario  numeric,
    data_pagamento                 date,
    id_titulo_pagar_modalidade     numeric,
    usuario                        varchar(60),
    data_criacao                   timestamp(0)
);

CREATE INDEX estorno_pagamento_titulo_titulo ON korva_fin.estorno_pagamento_titulo (sequencial_titulo_pagar);
CREATE INDEX estorno_pagamento_titulo_estorno ON korva_fin.estorno_pagamento_titulo (id_estorno_pagamento);
CREATE SEQUENCE korva_fin.sq_estorno_pagamento_titulo;
