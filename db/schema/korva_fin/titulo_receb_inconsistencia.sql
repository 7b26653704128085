-- Why no boleto was issued for a title receivable: one message per row.
CREATE TABLE korva_fin.titulo_receb_inconsistencia (
    id_titulo_receb_inconsistencia numeric PRIMARY KEY,
    sequencial_titulo_receber      numeric NOT NULL,
    mensagem                       varchar(4000)
);

CREATE INDEX titulo_receb_inconsistencia_titulo
    ON korva_fin.titulo_receb_inconsistencia (sequencial_titulo_receber);

CREATE SEQUENCE korva_fin.sq_titulo_receb_inconsistencia;
