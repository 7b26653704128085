-- Trips of CT-e transport.
CREATE TABLE korva_fis.cte_viagem (
    id_cte_viagem  numeric PRIMARY KEY,
    data_emissao   date,
    -- the CT-e the trip belongs to; last, as installed databases get it by migration
    id_cte         numeric,
    -- 1: the trip is subcontracted (its CT-e print a service contract)
    subcontratacao  numeric(1)
);
