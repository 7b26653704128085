-- What a return batch received back, per material.
CREATE TABLE korva_ven.item_lote_devolucao (
    id_item_lote_devolucao  numeric PRIMARY KEY,
    id_lote_devolucao       numeric NOT NULL,
    codigo_material         numeric NOT NULL,
    quantidade              numeric(15,4),
    peso                    numeric(15,4)
);

CREATE INDEX item_lote_devolucao_lote ON korva_ven.item_lote_devolucao (id_lote_devolucao);
