-- Files attached to a title payable.
CREATE TABLE korva_fin.titulo_pagar_anexos (
    id_titulo_pagar_anexos   numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    descricao                varchar(250),
    nome_arquivo             varchar(255),
    arquivo                  bytea
);

CREATE INDEX titulo_pagar_anexos_titulo ON korva_fin.titulo_pagar_anexos (sequencial_titulo_pagar);
CREATE SEQUENCE korva_fin.sq_titulo_pagar_anexos;
