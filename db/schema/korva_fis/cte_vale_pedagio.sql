-- Toll vouchers of a CT-e.
CREATE TABLE korva_fis.cte_vale_pedagio (
    id_cte_vale_pedagio  numeric PRIMARY KEY,
    id_cte               numeric NOT NULL,
    cnpj_fornecedor      varchar(14),
    numero_compra        varchar(20),
    cnpj_pagador         varchar(14)
);

CREATE INDEX cte_vale_pedagio_cte ON korva_fis.cte_vale_pedagio (id_cte);
