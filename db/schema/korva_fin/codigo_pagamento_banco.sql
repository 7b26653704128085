-- The codes a paying bank takes in a supplier-payment file, for the banks
-- whose launch forms are read from the database: modalities (LISTA 'M'),
-- DOC purposes ('D'), service types ('S') and TED purposes ('T').
CREATE TABLE korva_fin.codigo_pagamento_banco (
    codigo_banco      numeric NOT NULL,
    lista             varchar(1) NOT NULL CHECK (lista IN ('M', 'D', 'S', 'T')),
    codigo            varchar(5) NOT NULL,
    descricao         varchar(120) NOT NULL,
    -- Modalities: the family of the code and whether the title's
    -- electronic-payment observation may be sent with it (1).
    tipo              varchar(20),
    envia_observacao  numeric(1) NOT NULL DEFAULT 0,
    PRIMARY KEY (codigo_banco, lista, codigo)
);
