-- Cost lines of an incoming invoice by ledger account.
CREATE TABLE korva_mat.nota_entrada_custo (
    id_nota_entrada_custo    numeric PRIMARY KEY,
    sequencial_nota_entrada  numeric NOT NULL,
    codigo_conta_contabil    numeric,
    valor                    numeric(15,2)
);

CREATE INDEX nota_entrada_custo_nota ON korva_mat.nota_entrada_custo (sequencial_nota_entrada);
