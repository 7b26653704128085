-- Purchase orders.
CREATE TABLE korva_mat.ordem_compra (
    sequencial_ordem_compra  numeric PRIMARY KEY,
    codigo_empresa           numeric,
    data_emissao             date,
    frete                    numeric(15,2),
    -- The order's year and number, and the document number users type.
    ano_ordem_compra         numeric,
    numero_ordem_compra      numeric,
    numero_ordem             varchar(30),
    codigo_fornecedor        numeric,
    -- Open while sent (1), approved ('S') and not written off by hand.
    enviada                  numeric(1),
    aprovado                 varchar(1),
    data_baixa               date,
    valor_total              numeric(15,2),
    -- Currency index of the order's values.
    codigo_indice            numeric,
    ano_processo             numeric,
    numero_processo          numeric,
    codigo_empenho           varchar(30),
    id_integracao            varchar(30),
    previsao_entrega         date,
    valor_descontos          numeric(15,2),
    ipi                      numeric(15,2),
    valor_acrescimos         numeric(15,2),
    -- Payment terms of an order that has no quotation.
    forma_pagamento          varchar(200),
    -- 1: a direct order, its items' application decides the entry's.
    direta                   numeric(1),
    -- The approval level of the order: a special one, else the ordinary one.
    sequencial_alcada        numeric,
    sequencial_alcada_especial numeric
);

CREATE UNIQUE INDEX ordem_compra_ano_numero ON korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra);
CREATE INDEX ordem_compra_documento ON korva_mat.ordem_compra (trim(numero_ordem));
CREATE INDEX ordem_compra_fornecedor ON korva_mat.ordem_compra (codigo_fornecedor);
