-- The older incoming-invoice detail: the letterhead's payment form is stored
-- as the clerk picks it ("CONTADO", "CREDITO"), and the header finds its
-- supplier by the tax number typed among many.
ALTER TABLE korva_mat.nota_entrada ALTER COLUMN forma_pagamento TYPE varchar(10);
CREATE INDEX IF NOT EXISTS fornecedor_cgc ON korva_mat.fornecedor (cgc);
