-- Cattle received, by species.
CREATE TABLE korva_pec.item_recebimento_gado (
    id_item_recebimento_gado  numeric PRIMARY KEY,
    id_recebimento_gado       numeric,
    id_especie_gado           numeric,
    quantidade                numeric
);

CREATE INDEX item_recebimento_gado_recebimento ON korva_pec.item_recebimento_gado (id_recebimento_gado);
