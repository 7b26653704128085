-- Products of an outgoing invoice.
CREATE TABLE korva_ven.item_saida_produto (
    sequencial_nota_saida  numeric NOT NULL,
    sequencial_produto     numeric NOT NULL,
    quantidade             numeric(15,4),
    PRIMARY KEY (sequencial_nota_saida, sequencial_produto)
);
