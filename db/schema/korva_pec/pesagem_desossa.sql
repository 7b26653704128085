-- Weighings of a deboning production order.
CREATE TABLE korva_pec.pesagem_desossa (
    id_pesagem_desossa  numeric PRIMARY KEY,
    id_ordem_producao   numeric,
    peso                numeric(15,4)
);

CREATE INDEX pesagem_desossa_ordem ON korva_pec.pesagem_desossa (id_ordem_producao);
