-- Hot weighing of a carcass: side 1 and side 2.
CREATE TABLE korva_pec.carcaca_pesagem (
    id_carcaca_pesagem  numeric PRIMARY KEY,
    id_registro_abate   numeric,
    peso1               numeric(15,3),
    peso2               numeric(15,3)
);

CREATE INDEX carcaca_pesagem_registro ON korva_pec.carcaca_pesagem (id_registro_abate);
