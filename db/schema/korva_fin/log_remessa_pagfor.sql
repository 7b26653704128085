-- Rejection log of the remittance runs: one row per refused item. Each run
-- writes and reads its own rows only (ID_EXECUCAO_REMESSA), so runs of other
-- users and rows left by earlier runs never get in its way.
CREATE TABLE korva_fin.log_remessa_pagfor (
    sequencial_titulo_pagar  numeric,
    codigo_fornecedor        numeric,
    observacao               varchar(4000),
    id_execucao_remessa      numeric,
    sequencial_pagamento     numeric,
    usuario                  varchar(60),
    data_log                 timestamp(0)
);

CREATE INDEX log_remessa_pagfor_execucao ON korva_fin.log_remessa_pagfor (id_execucao_remessa);
CREATE SEQUENCE korva_fin.sq_execucao_remessa;
