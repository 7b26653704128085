-- Reports filed with a title receivable for its approval: one row per title.

CREATE TABLE korva_fin.titulo_receber_anexo (
    id_titulo_receber_anexo   numeric PRIMARY KEY,
    sequencial_titulo_receber numeric NOT NULL UNIQUE,
    nome_relatorio            varchar(200),
    relatorio_aprovacao       bytea
);

CREATE SEQUENCE korva_fin.sq_titulo_receber_anexo;
