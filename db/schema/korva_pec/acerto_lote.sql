-- Slaughter batches a cattle settlement covers.
CREATE TABLE korva_pec.acerto_lote (
    id_acerto      numeric NOT NULL,
    id_lote_abate  numeric NOT NULL,
    PRIMARY KEY (id_acerto, id_lote_abate)
);
