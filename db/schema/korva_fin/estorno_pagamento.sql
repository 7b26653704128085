-- Reversals of payments: the movement reversed and the one the reversal made.
CREATE TABLE korva_fin.estorno_pagamento (
    id_estorno_pagamento           numeric PRIMARY KEY,
    sequencial_movimento_estornado numeric,
    sequencial_movimento_gerado    numeric,
    data                           date,
    usuario                        varchar(60),
    data_criacao                   timestamp(0)
);

CREATE INDEX estorno_pagamento_estornado ON korva_fin.estorno_pagamento (sequencial_movimento_estornado);
CREATE SEQUENCE korva_fin.sq_estorno_pagamento;
