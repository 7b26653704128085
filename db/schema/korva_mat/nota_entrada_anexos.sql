-- Files attached to an incoming invoice; the content lives in the row.
CREATE TABLE korva_mat.nota_entrada_anexos (
    id_nota_entrada_anexos   numeric PRIMARY KEY,
    sequencial_nota_entrada  numeric NOT NULL,
    descricao                varchar(250),
    nome_arquivo             varchar(255),
    arquivo                  bytea
);

CREATE INDEX nota_entrada_anexos_nota ON korva_mat.nota_entrada_anexos (sequencial_nota_entrada);
CREATE SEQUENCE korva_mat.sq_nota_entrada_anexos;
