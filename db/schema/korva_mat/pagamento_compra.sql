-- Payment lines of a purchase process for a supplier.
CREATE TABLE korva_mat.pagamento_compra (
    id_pagamento_compra  numeric PRIMARY KEY,
    ano_processo         numeric,
    numero_processo      numeric,
    codigo_fornecedor    numeric,
    id_forma_pagamento   numeric REFERENCES korva_mat.forma_pagamento,
    data_vencimento      date
);
CREATE INDEX pagamento_compra_processo ON korva_mat.pagamento_compra (ano_processo, numero_processo);
