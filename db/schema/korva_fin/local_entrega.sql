-- Delivery places of a client other than its own address.
CREATE TABLE korva_fin.local_entrega (
    id_local_entrega  numeric PRIMARY KEY,
    codigo_cliente    numeric NOT NULL,
    endereco          varchar(150),
    numero            varchar(10),
    bairro            varchar(100),
    cep               varchar(9),
    id_cidade         numeric,
    uf                varchar(2),
    latitude          varchar(20),
    longitude         varchar(20),
    -- the place's own code, sent in place of the client's CNPJ
    codigo_local      varchar(20),
    -- id at the layout-"X" monitoring service
    id_uf_ravex varchar(60),
    id_cidade_ravex varchar(60)
);

CREATE INDEX local_entrega_cliente ON korva_fin.local_entrega (codigo_cliente);
