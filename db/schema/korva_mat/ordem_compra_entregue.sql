-- Purchase orders an incoming invoice delivered.
CREATE TABLE korva_mat.ordem_compra_entregue (
    sequencial_ordem_compra  numeric NOT NULL,
    sequencial_nota_entrada  numeric NOT NULL,
    ano_ordem_compra         numeric,
    numero_ordem_compra      numeric
);

CREATE UNIQUE INDEX ordem_compra_entregue_chave
    ON korva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra);
CREATE INDEX ordem_compra_entregue_ordem ON korva_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra);

CREATE INDEX ordem_compra_entregue_nota ON korva_mat.ordem_compra_entregue (sequencial_nota_entrada);
