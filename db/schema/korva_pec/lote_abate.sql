-- Slaughter batches and the day they were slaughtered.
CREATE TABLE korva_pec.lote_abate (
    id_lote_abate  numeric PRIMARY KEY,
    data_abate     date,
    data           timestamp(0),
    sequencia      numeric,
    id_ordem_compra_gado  numeric,
    -- 0: only part of the batch came in (a partial entry)
    lote_inteiro   numeric(1) DEFAULT 1
);
