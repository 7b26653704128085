-- The stock ledger: one movement per stocked item (SEQUENCIAL_MATERIAL is
-- the item's movement key, as ITEM_ENTRADA carries it), with the document
-- number it was made by.
CREATE TABLE korva_mat.conta_corrente_estoque (
    id_conta_corrente_estoque  numeric PRIMARY KEY,
    sequencial_material        numeric NOT NULL,
    codigo_material            numeric,
    codigo_empresa             numeric,
    data_movimento             timestamp(0),
    quantidade                 numeric(15,4),
    documento                  numeric
);

CREATE INDEX conta_corrente_estoque_material ON korva_mat.conta_corrente_estoque (sequencial_material);
