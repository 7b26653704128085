-- Cattle settlements.
CREATE TABLE korva_pec.acerto (
    id_acerto  numeric PRIMARY KEY
);
