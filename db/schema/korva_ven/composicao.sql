-- The products a composed product is made of.
CREATE TABLE korva_ven.composicao (
    id_composicao              numeric PRIMARY KEY,
    sequencial_produto         numeric NOT NULL,
    sequencial_produto_compoe  numeric,
    quantidade                 numeric(15,4),
    codigo_almoxarifado        numeric
);

CREATE INDEX composicao_produto ON korva_ven.composicao (sequencial_produto);
