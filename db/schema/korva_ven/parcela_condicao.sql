-- Instalments of a payment condition: days after issue.
CREATE TABLE korva_ven.parcela_condicao (
    codigo_condicao_pagamento  numeric NOT NULL REFERENCES korva_ven.condicao_pagamento,
    parcela                    numeric NOT NULL,
    quantidade_dias            numeric,
    PRIMARY KEY (codigo_condicao_pagamento, parcela)
);
