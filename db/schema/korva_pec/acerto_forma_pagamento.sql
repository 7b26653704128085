-- Titles payable through which a cattle settlement is paid.
CREATE TABLE korva_pec.acerto_forma_pagamento (
    id_acerto                numeric NOT NULL,
    sequencial_titulo_pagar  numeric NOT NULL,
    PRIMARY KEY (id_acerto, sequencial_titulo_pagar)
);
