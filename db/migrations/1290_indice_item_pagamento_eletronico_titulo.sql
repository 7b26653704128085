-- The titles lists ask, per title, whether an item still waits for its
-- return: without an index each question scans the whole table.
CREATE INDEX IF NOT EXISTS item_pagamento_eletronico_titulo
    ON korva_fin.item_pagamento_eletronico (sequencial_titulo_pagar);
