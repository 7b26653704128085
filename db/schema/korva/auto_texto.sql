-- Ready subjects and messages of a notification process.
CREATE TABLE korva.auto_texto (
    id_auto_texto            numeric PRIMARY KEY,
    id_processo_notificacao  numeric,
    assunto                  varchar(200),
    mensagem                 text
);

CREATE INDEX auto_texto_processo ON korva.auto_texto (id_processo_notificacao);
