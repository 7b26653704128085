-- Advances paid for a trip (a driver's or a buyer's), through a title payable;
-- such an advance is settled by the trip's accounts, not compensated on the title.
CREATE TABLE korva_ven.adiantamento_viagem (
    id_adiantamento_viagem   numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    data                     date,
    observacao               varchar(500)
);

CREATE INDEX adiantamento_viagem_titulo ON korva_ven.adiantamento_viagem (sequencial_titulo_pagar);
