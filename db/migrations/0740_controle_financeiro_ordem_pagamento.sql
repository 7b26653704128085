-- A credit from a payment-order item of a company whose export parameters
-- control the orders financially keeps each identified title's currency.
CREATE TABLE IF NOT EXISTS korva_ven.parametro_exportacao (
    codigo_empresa                 numeric PRIMARY KEY,
    ativa_controle_financeiro_op   numeric(1) DEFAULT 0
);
ALTER TABLE korva_fin.movimento_bancario ADD COLUMN IF NOT EXISTS id_ordem_pagamento_item numeric;
