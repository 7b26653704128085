-- The boletos stored for a title receivable.
CREATE TABLE korva_fin.titulo_receber_boleto (
    id_titulo_receber_boleto   numeric PRIMARY KEY,
    sequencial_titulo_receber  numeric NOT NULL,
    nome_arquivo               varchar(200),
    arquivo                    bytea,
    usuario                    varchar(60),
    data                       timestamp(0),
    -- 'M' issued from the financial windows, 'A' from sales management.
    origem                     varchar(1),
    valor                      numeric(15,2),
    justificativa              varchar(500)
);

CREATE INDEX titulo_receber_boleto_titulo ON korva_fin.titulo_receber_boleto (sequencial_titulo_receber);

CREATE SEQUENCE korva_fin.sq_titulo_receber_boleto;
