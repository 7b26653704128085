-- Payment terms of purchases: days after the invoice's issue.
CREATE TABLE korva_mat.forma_pagamento (
    id_forma_pagamento  numeric PRIMARY KEY,
    descricao           varchar(100),
    dias                numeric
);
