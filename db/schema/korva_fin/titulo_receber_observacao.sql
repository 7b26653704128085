-- Invoice lines kept with a title (day, invoice number, series, value).
CREATE TABLE korva_fin.titulo_receber_observacao (
    id_titulo_receber_observacao  numeric PRIMARY KEY,
    sequencial_titulo_receber     numeric,
    observacao1                   varchar(100),
    observacao2                   varchar(100),
    observacao3                   varchar(100),
    observacao4                   numeric(15,2)
);

CREATE INDEX titulo_receber_observacao_titulo
    ON korva_fin.titulo_receber_observacao (sequencial_titulo_receber);
CREATE SEQUENCE korva_fin.sq_titulo_receber_observacao;
