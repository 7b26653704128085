-- Instalments of a freight payment in instalments.
CREATE TABLE korva_fis.mdfe_pagamento_prazo (
    id_mdfe_pagamento_prazo numeric PRIMARY KEY,
    id_mdfe_pagamento_frete numeric NOT NULL,
    data_vencimento         date,
    valor                   numeric(15,2)
);
CREATE INDEX mdfe_pagamento_prazo_pag ON korva_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_frete);
