-- The NF-e's payment form (0 in cash, 1 in instalments, 2 other), which the
-- conference print of the NF-e text file describes.
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS forma_pagamento numeric(1);
