-- Payment conditions of sales orders.
CREATE TABLE korva_ven.condicao_pagamento (
    codigo_condicao_pagamento  numeric PRIMARY KEY,
    descricao                  varchar(100),
    -- the return order's
    sequencial_condicao_pagamento numeric,
    -- the NF-e payment indicator (0 in cash, 1 in instalments)
    tipo_condicao numeric(1)
);
