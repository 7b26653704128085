-- Discounts of a loose outgoing invoice; its NF-e discount is their sum.
CREATE TABLE korva_mat.nota_saida_desconto (
    id_nota_saida_desconto numeric PRIMARY KEY,
    sequencial_nota_saida  numeric NOT NULL,
    descricao              varchar(100),
    valor                  numeric(15,2)
);
CREATE INDEX nota_saida_desconto_nota ON korva_mat.nota_saida_desconto (sequencial_nota_saida);
