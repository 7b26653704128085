-- Payment forms of the till with their SEFAZ payment code.
CREATE TABLE korva_pdv.forma_pagamento (
    id_forma_pagamento          numeric PRIMARY KEY,
    descricao                   varchar(60),
    codigo_forma_pgto_sefaz     varchar(2),
    desc_meio_pagamento_sefaz   varchar(60),
    ativo                       numeric(1) DEFAULT 1
);
