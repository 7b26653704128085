-- Cash closings of the tills: a coupon created at or before its till's
-- closing can no longer be cancelled.
CREATE TABLE korva_pdv.fechamento (
    sequencial_fechamento  numeric PRIMARY KEY,
    sequencial_pdv         numeric NOT NULL,
    data_fechamento        timestamp(0) NOT NULL
);
CREATE INDEX fechamento_pdv ON korva_pdv.fechamento (sequencial_pdv, data_fechamento);
