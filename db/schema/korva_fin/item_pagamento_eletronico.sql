-- Titles payable an electronic payment pays.
CREATE TABLE korva_fin.item_pagamento_eletronico (
    sequencial_item_pagamento   numeric PRIMARY KEY,
    sequencial_titulo_pagar     numeric,
    id_titulo_pagar_modalidade  numeric,
    -- 'O': the item was already settled from a return and is never matched again.
    retorno                     varchar(1),
    sequencial_pagamento        numeric
);

CREATE INDEX item_pagamento_eletronico_modalidade
    ON korva_fin.item_pagamento_eletronico (id_titulo_pagar_modalidade);

CREATE INDEX item_pagamento_eletronico_pagamento
    ON korva_fin.item_pagamento_eletronico (sequencial_pagamento);

-- The titles lists ask, per title, whether an item still waits for its return.
CREATE INDEX item_pagamento_eletronico_titulo
    ON korva_fin.item_pagamento_eletronico (sequencial_titulo_pagar);
