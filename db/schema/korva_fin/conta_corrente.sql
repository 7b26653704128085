-- The companies' current accounts.
CREATE TABLE korva_fin.conta_corrente (
    sequencial_conta_corrente  numeric PRIMARY KEY,
    sequencial_agencia         numeric,
    codigo_empresa             numeric,
    numero_conta               varchar(20),
    digito_conta               varchar(2),
    codigo_convenio_pagfor     varchar(20),
    -- Bank 237 (PagFor): the company's complementary account.
    conta_complementar         varchar(7),
    nome                       varchar(60),
    -- The account that answers for this one at a correspondent bank.
    seq_conta_correspondente   numeric,
    -- Currency the account holds.
    codigo_indice              numeric
);
