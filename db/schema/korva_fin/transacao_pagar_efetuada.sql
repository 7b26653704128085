-- What each payment transaction did to a title payable: the bank movement of
-- a payment or reversal, or the invoice offset.
CREATE TABLE korva_fin.transacao_pagar_efetuada (
    id_transacao_pagamento         numeric NOT NULL,
    sequencial_titulo_pagar        numeric NOT NULL,
    sequencial_movimento_bancario  numeric,
    id_pagamento_fatura            numeric,
    id_transacao_pagar_efetuada    numeric,
    id_transacao_titulo_pagar      numeric
);

CREATE SEQUENCE korva_fin.sq_transacao_pagar_efetuada;

CREATE INDEX transacao_pagar_efetuada_transacao ON korva_fin.transacao_pagar_efetuada (id_transacao_pagamento);
CREATE INDEX transacao_pagar_efetuada_fatura ON korva_fin.transacao_pagar_efetuada (id_pagamento_fatura);
