-- Electronic payments of a title that were cancelled.
CREATE TABLE korva_fin.historico_cancelamento_pagfor (
    sequencial_titulo_pagar     numeric NOT NULL,
    sequencial_pagamento        numeric,
    id_titulo_pagar_modalidade  numeric,
    data_pagamento              date,
    retorno                     varchar(1),
    usuario_cancelamento        varchar(60),
    data_cancelamento           timestamp(0),
    data_baixa                  date
);

CREATE INDEX historico_cancelamento_pagfor_titulo ON korva_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar);
