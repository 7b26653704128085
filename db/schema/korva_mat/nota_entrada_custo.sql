-- Financial distribution of an incoming invoice: how much of it goes to a
-- commitment, cost object and ledger account. ORIGEM 'M' typed rows, 'A'
-- rows generated from the item split (or, for a freight invoice, from the
-- invoices it carried).
CREATE TABLE korva_mat.nota_entrada_custo (
    id_nota_entrada_custo    numeric PRIMARY KEY,
    sequencial_nota_entrada  numeric NOT NULL,
    codigo_empenho           varchar(30),
    codigo_objeto_custo      numeric,
    codigo_conta_contabil    numeric,
    valor                    numeric(15,2),
    origem                   varchar(1) DEFAULT 'M',
    -- The row's version: one more at every change (trigger <table>_versao),
    -- with the session and user that made it; a save checks it against the
    -- version it read (korva.confere_versao).
    versao_registro               bigint NOT NULL DEFAULT 0,
    sessao_versao                 varchar(40),
    base_versao_sessao            bigint,
    usuario_versao                varchar(60)
);

CREATE SEQUENCE korva_mat.sq_nota_entrada_custo;
CREATE INDEX nota_entrada_custo_nota ON korva_mat.nota_entrada_custo (sequencial_nota_entrada);
