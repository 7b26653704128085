-- Purchase orders an incoming invoice delivered.
CREATE TABLE korva_mat.ordem_compra_entregue (
    sequencial_ordem_compra  numeric NOT NULL,
    sequencial_nota_entrada  numeric NOT NULL
);

CREATE INDEX ordem_compra_entregue_nota ON korva_mat.ordem_compra_entregue (sequencial_nota_entrada);
