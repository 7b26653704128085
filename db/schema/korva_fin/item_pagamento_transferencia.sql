-- Transfers of an electronic payment to one of the company's own accounts.
CREATE TABLE korva_fin.item_pagamento_transferencia (
    id_item_pagamento_transf   numeric PRIMARY KEY,
    retorno                    varchar(1),
    sequencial_pagamento       numeric,
    sequencial_conta_corrente  numeric,
    valor                      numeric(15,2),
    documento                  varchar(20),
    complemento                varchar(20),
    modalidade_pagamento       varchar(2),
    finalidade_doc             varchar(5)
);

CREATE INDEX item_pagamento_transferencia_pagamento
    ON korva_fin.item_pagamento_transferencia (sequencial_pagamento);
