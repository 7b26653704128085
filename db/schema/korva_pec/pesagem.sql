-- Weighings of a load list's vehicle: the gross weight of a monitored trip.
CREATE TABLE korva_pec.pesagem (
    id_pesagem  numeric PRIMARY KEY,
    peso_bruto  numeric(15,4),
    peso_liquido numeric(15,4)
);
