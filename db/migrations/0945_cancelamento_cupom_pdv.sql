-- The coupon cancellation: the coupon's creation time and cancellation
-- protocol, the receipts' sent flag, the payment forms' active flag, the
-- tills' cash closings; the print form is a letter ("E", "P", "L").
ALTER TABLE korva_pdv.cupom
    ADD COLUMN IF NOT EXISTS criacao_data timestamp(0) DEFAULT localtimestamp(0),
    ADD COLUMN IF NOT EXISTS cancelamento_protocolo varchar(60);
ALTER TABLE korva_pdv.cupom_recebimento
    ADD COLUMN IF NOT EXISTS recebimento_enviado numeric(1) DEFAULT 0;
ALTER TABLE korva_pdv.forma_pagamento
    ADD COLUMN IF NOT EXISTS ativo numeric(1) DEFAULT 1;
ALTER TABLE korva_pdv.pdv
    ALTER COLUMN forma_impressao TYPE varchar(1) USING forma_impressao::varchar(1);
CREATE TABLE IF NOT EXISTS korva_pdv.fechamento (
    sequencial_fechamento  numeric PRIMARY KEY,
    sequencial_pdv         numeric NOT NULL,
    data_fechamento        timestamp(0) NOT NULL
);
CREATE INDEX IF NOT EXISTS fechamento_pdv ON korva_pdv.fechamento (sequencial_pdv, data_fechamento);
