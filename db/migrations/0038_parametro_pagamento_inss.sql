-- INSS payment codes named by the tax modality rows.
CREATE TABLE IF NOT EXISTS korva_rh.parametro_pagamento_inss (
    id_parametro_pagamento_inss  numeric PRIMARY KEY,
    codigo                       numeric NOT NULL,
    descricao                    varchar(1000)
);

CREATE UNIQUE INDEX IF NOT EXISTS parametro_pagamento_inss_codigo ON korva_rh.parametro_pagamento_inss (codigo);
