-- A lot of one item moved, for a quantity, to another item.
CREATE TABLE korva_mat.lote_validade_transferencia (
    id_lote_validade_transferencia  numeric PRIMARY KEY,
    id_lote_validade                numeric NOT NULL,
    sequencial_item_entrada         numeric NOT NULL,
    quantidade                      numeric(15,4)
);

CREATE INDEX lote_validade_transferencia_item ON korva_mat.lote_validade_transferencia (sequencial_item_entrada);
