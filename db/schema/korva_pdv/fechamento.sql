-- The cash closings of the points of sale: a coupon created before its PDV's
-- last closing can no longer be cancelled.
CREATE TABLE korva_pdv.fechamento (
    id_fechamento    numeric PRIMARY KEY,
    sequencial_pdv   numeric NOT NULL,
    data_fechamento  timestamp(0) NOT NULL
);
CREATE INDEX fechamento_pdv ON korva_pdv.fechamento (sequencial_pdv, data_fechamento);
