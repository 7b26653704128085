-- Collection follow-up comments of a title receivable; only the creator
-- (USUARIO) may change one.
CREATE TABLE korva_fin.comentario_titulo_receber (
    id_comentario_titulo_receber  numeric PRIMARY KEY,
    sequencial_titulo_receber     numeric NOT NULL,
    comentario                    text,
    data_ocorrencia               timestamp(0),
    data_prox_ocorrencia          date,
    usuario                       varchar(60),
    id_ocorrencia_titulo_receber  numeric,
    sequencial_cheque_pre         numeric
);
CREATE INDEX comentario_titulo_receber_titulo
    ON korva_fin.comentario_titulo_receber (sequencial_titulo_receber);
CREATE SEQUENCE korva_fin.sq_comentario_titulo_receber;
