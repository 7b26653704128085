-- The write-off confirmation: the withholding receipt's own key sequence and
-- payment, and the receipt-payment link.
ALTER TABLE korva_fis.comprovante_retencao_iva ADD COLUMN id_transacao_pagamento numeric;
CREATE SEQUENCE korva_fis.sq_comprovante_retencao_iva;
SELECT setval('korva_fis.sq_comprovante_retencao_iva',
              coalesce((SELECT max(id_relacionamento_retencao_iva) FROM korva_fis.comprovante_retencao_iva), 0) + 1,
              false);
CREATE TABLE korva_fis.relacionamento_comprovante (
    id_comprovante_retencao  numeric NOT NULL,
    id_transacao_pagamento   numeric NOT NULL,
    PRIMARY KEY (id_comprovante_retencao, id_transacao_pagamento)
);
