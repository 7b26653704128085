-- INSS payment codes (GPS) that a tax modality row names: the code typed on
-- the tax pages and the description shown beside it.
CREATE TABLE korva_rh.parametro_pagamento_inss (
    id_parametro_pagamento_inss  numeric PRIMARY KEY,
    codigo                       numeric NOT NULL,
    descricao                    varchar(1000)
);

CREATE UNIQUE INDEX parametro_pagamento_inss_codigo ON korva_rh.parametro_pagamento_inss (codigo);
