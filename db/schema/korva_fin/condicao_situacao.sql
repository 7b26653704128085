-- The payment conditions allowed for a customer situation.
CREATE TABLE korva_fin.condicao_situacao (
    sequencial_situacao_cliente    numeric NOT NULL,
    sequencial_condicao_pagamento  numeric NOT NULL,
    PRIMARY KEY (sequencial_situacao_cliente, sequencial_condicao_pagamento)
);
