-- Return notes: the outgoing note that returns goods.
CREATE TABLE korva_mat.nota_devolucao (
    id_nota_devolucao      numeric PRIMARY KEY,
    sequencial_nota_saida  numeric
);
