-- Toll vouchers of a manifest.
CREATE TABLE korva_fis.mdfe_vale_pedagio (
    id_mdfe_vale_pedagio numeric PRIMARY KEY,
    id_mdfe              numeric NOT NULL,
    cnpj_fornecedor      varchar(18),
    cnpj_pagador         varchar(18),
    numero_compra        varchar(20),
    valor                numeric(15,2),
    tipo                 varchar(2),
    -- The vehicle combination category the voucher was bought for.
    combinacao_veicular  numeric(2)
);
CREATE INDEX mdfe_vale_pedagio_mdfe ON korva_fis.mdfe_vale_pedagio (id_mdfe);
