-- A payment (korva_fin.pagamento_fatura) made from a supplier credit.
CREATE TABLE korva_fin.credito_pagar_identificado (
    id_credito_pagar_identificado  numeric PRIMARY KEY,
    id_credito_pagar               numeric NOT NULL REFERENCES korva_fin.credito_pagar (id_credito_pagar),
    id_pagamento_fatura            numeric NOT NULL REFERENCES korva_fin.pagamento_fatura (id_pagamento_fatura)
);

CREATE SEQUENCE korva_fin.sq_credito_pagar_identificado;

CREATE INDEX credito_pagar_identificado_credito ON korva_fin.credito_pagar_identificado (id_credito_pagar);
CREATE UNIQUE INDEX credito_pagar_identificado_pagamento ON korva_fin.credito_pagar_identificado (id_pagamento_fatura);
