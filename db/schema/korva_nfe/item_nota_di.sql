-- Import declaration of an NF-e item; its additions in item_nota_adicao.
CREATE TABLE korva_nfe.item_nota_di (
    id_item_nota_di     numeric PRIMARY KEY,
    id_item_nota        numeric NOT NULL,
    numero_di           varchar(15),
    data_di             date,
    local_desembaraco   varchar(60),
    uf_desembaraco      varchar(2),
    data_desembaraco    date,
    via_transporte      numeric(2),
    intermediacao       numeric(1),
    codigo_exportador   varchar(60)
);
