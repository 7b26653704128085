-- The stored boletos of titles receivable and the e-mail choice of the
-- financial parameters.
ALTER TABLE korva_fin.parametros
    ADD COLUMN enviar_email_boleto numeric(1),
    ADD COLUMN id_auto_texto numeric;
CREATE TABLE korva_fin.titulo_receber_boleto (
    id_titulo_receber_boleto   numeric PRIMARY KEY,
    sequencial_titulo_receber  numeric NOT NULL,
    boleto_impresso            bytea,
    nome_arquivo               varchar(260),
    usuario_criacao            varchar(60),
    data_criacao               timestamp(0),
    origem                     varchar(1),
    valor_boleto               numeric(15,2),
    justificativa              varchar(1000)
);

CREATE INDEX titulo_receber_boleto_titulo ON korva_fin.titulo_receber_boleto (sequencial_titulo_receber);
CREATE SEQUENCE korva_fin.sq_titulo_receber_boleto;
