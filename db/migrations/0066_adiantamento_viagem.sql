-- Advances paid for a trip, which the compensation of an advance title leaves out.
CREATE TABLE IF NOT EXISTS korva_ven.adiantamento_viagem (
    id_adiantamento_viagem   numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    data                     date,
    observacao               varchar(500)
);

CREATE INDEX IF NOT EXISTS adiantamento_viagem_titulo ON korva_ven.adiantamento_viagem (sequencial_titulo_pagar);
