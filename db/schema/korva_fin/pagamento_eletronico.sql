-- Electronic payments: one payment date, one paying account, situation
-- 'A' approved, 'E' sent; type 'E' electronic.
CREATE TABLE korva_fin.pagamento_eletronico (
    sequencial_pagamento       numeric PRIMARY KEY,
    codigo_empresa             numeric,
    data_pagamento             date,
    numero_pagamento           numeric,
    sequencial_conta_corrente  numeric,
    situacao                   varchar(1),
    tipo                       varchar(1),
    nome_arquivo               varchar(100),
    remessa_pix                numeric(1)
);

CREATE INDEX pagamento_eletronico_data ON korva_fin.pagamento_eletronico (data_pagamento);
