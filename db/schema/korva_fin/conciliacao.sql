-- Bank movements matched with a statement line; a payment's cancellation
-- drops those of a movement it deletes.
CREATE TABLE korva_fin.conciliacao (
    id_conciliacao                 bigserial PRIMARY KEY,
    sequencial_movimento_bancario  numeric NOT NULL,
    data_conciliacao               date,
    usuario                        varchar(60)
);

CREATE INDEX conciliacao_movimento ON korva_fin.conciliacao (sequencial_movimento_bancario);
