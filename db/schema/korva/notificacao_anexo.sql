-- Files sent with a notification.
CREATE TABLE korva.notificacao_anexo (
    id_notificacao_anexo  numeric PRIMARY KEY,
    id_notificacao        numeric NOT NULL,
    anexo                 bytea,
    nome_arquivo          varchar(260)
);

CREATE INDEX notificacao_anexo_notificacao ON korva.notificacao_anexo (id_notificacao);
CREATE SEQUENCE korva.sq_notificacao_anexo;
