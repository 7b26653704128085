-- What a physical reception weighed and counted, per material.
CREATE TABLE korva_ven.item_recepcao_produto (
    id_item_recepcao_produto  numeric PRIMARY KEY,
    id_recepcao_produto       numeric NOT NULL,
    codigo_material           numeric NOT NULL,
    quantidade                numeric(15,4),
    peso                      numeric(15,4),
    -- Where the goods were put away; an invoice item must name the same one.
    codigo_almoxarifado       numeric,
    data_abate                date,
    sif                       varchar(20)
);

CREATE INDEX item_recepcao_produto_recepcao ON korva_ven.item_recepcao_produto (id_recepcao_produto);
