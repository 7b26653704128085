-- Payment conditions of purchases.
CREATE TABLE korva_mat.condicao_pagamento_compra (
    id_condicao_pagamento_compra  numeric PRIMARY KEY,
    descricao                     varchar(100)
);
