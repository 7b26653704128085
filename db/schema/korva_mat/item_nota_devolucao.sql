-- Goods of an incoming invoice sent back to the supplier on a return
-- invoice, per material.
CREATE TABLE korva_mat.item_nota_devolucao (
    sequencial_item_nota_devolucao  numeric PRIMARY KEY,
    sequencial_nota_devolucao       numeric NOT NULL,
    sequencial_nota_entrada         numeric NOT NULL,
    codigo_material                 numeric NOT NULL,
    quantidade                      numeric(15,4),
    peso                            numeric(15,4),
    unidade                         varchar(6),
    valor_unitario                  numeric(15,6)
);

CREATE INDEX item_nota_devolucao_nota ON korva_mat.item_nota_devolucao (sequencial_nota_entrada);
