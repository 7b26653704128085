-- Batches with validity of an incoming item; ETIQUETA_IMPRESSA 1 once their
-- labels were printed.
CREATE TABLE korva_mat.lote_validade (
    id_lote_validade         numeric PRIMARY KEY,
    sequencial_item_entrada  numeric NOT NULL,
    quantidade               numeric(15,4),
    etiqueta_impressa        numeric(1)
);

CREATE INDEX lote_validade_item ON korva_mat.lote_validade (sequencial_item_entrada);
