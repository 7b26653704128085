-- Weighings of a deboning production order.
CREATE TABLE korva_pec.pesagem_desossa (
    id_pesagem_desossa  numeric PRIMARY KEY,
    id_ordem_producao   numeric,
    peso                numeric(15,4),
    -- The batch weighed, when it was weighed and the slaughter record it came
    -- from (empty for a cut of an earlier production).
    id_lote_entrada     numeric,
    data_movimento      timestamp(0),
    id_registro_abate   numeric
);

CREATE INDEX pesagem_desossa_ordem ON korva_pec.pesagem_desossa (id_ordem_producao);
