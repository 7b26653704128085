-- Banks.
CREATE TABLE korva_fin.banco (
    codigo_banco                   numeric PRIMARY KEY,
    nome                           varchar(100),
    -- "CNAB 240", "CNAB 500", ...: the supplier-payment file layout of the bank.
    leiaute_pagfor                 varchar(20),
    remessa_pagamento_eletronico   varchar(30),
    versao_leiaute_arquivo_pagfor  varchar(3),
    densidade_gravacao_pagfor      varchar(5),
    codigo_ispb                    varchar(8)
);
