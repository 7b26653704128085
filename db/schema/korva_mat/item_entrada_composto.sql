-- Composite items of an incoming invoice: a received item that stands for
-- other materials. Each row moves a quantity and weight of an origin
-- material into a destination material in one warehouse; the webhook of
-- reclassifications reports them.
CREATE TABLE korva_mat.item_entrada_composto (
    id_item_entrada_composto  numeric PRIMARY KEY,
    sequencial_nota_entrada   numeric NOT NULL,
    sequencial_item_entrada   numeric,
    codigo_material_origem    numeric,
    codigo_material_destino   numeric,
    codigo_almoxarifado       numeric,
    quantidade                numeric(15,3),
    peso                      numeric(15,3)
);

CREATE INDEX item_entrada_composto_nota ON korva_mat.item_entrada_composto (sequencial_nota_entrada);
