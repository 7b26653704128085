-- Cattle of an incoming cattle-purchase invoice, per species (origins FE, FEA).
CREATE TABLE korva_pec.item_especie_nota (
    id_item_especie_nota     numeric PRIMARY KEY,
    sequencial_nota_entrada  numeric NOT NULL,
    id_especie_gado          numeric,
    sequencial_produto       numeric,
    unidade                  varchar(6),
    quantidade               numeric(15,4),
    valor_unitario           numeric(15,6),
    -- The NF-e item it went in as.
    id_item_nota             numeric
);

CREATE INDEX item_especie_nota_nota ON korva_pec.item_especie_nota (sequencial_nota_entrada);
