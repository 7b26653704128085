-- Animal transit guides of a cattle reception.
CREATE TABLE korva_pec.gta (
    id_gta               numeric PRIMARY KEY,
    id_recebimento_gado  numeric,
    numero_gta           numeric
);

CREATE INDEX gta_recebimento ON korva_pec.gta (id_recebimento_gado);
