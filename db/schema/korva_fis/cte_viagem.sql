-- Trips of CT-e transport.
CREATE TABLE korva_fis.cte_viagem (
    id_cte_viagem  numeric PRIMARY KEY,
    -- the CT-e the trip belongs to
    id_cte         numeric,
    data_emissao   date
);
