-- Slaughter batches and the day they were slaughtered.
CREATE TABLE korva_pec.lote_abate (
    id_lote_abate  numeric PRIMARY KEY,
    data_abate     date,
    data           timestamp(0),
    sequencia      numeric,
    id_ordem_compra_gado  numeric
);
