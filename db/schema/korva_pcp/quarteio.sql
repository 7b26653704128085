-- Quartering of a half carcass into a batch: the slaughter record and side.
CREATE TABLE korva_pcp.quarteio (
    id_quarteio        numeric PRIMARY KEY,
    id_lote_entrada    numeric,
    id_registro_abate  numeric,
    banda              varchar(2)
);

CREATE INDEX quarteio_lote ON korva_pcp.quarteio (id_lote_entrada);
