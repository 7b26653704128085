-- Recorded e-mail notifications (TIPO 'E'); ENVIADO 0 until whatever
-- delivers them outside the system marks them.
CREATE TABLE korva.notificacao (
    id_notificacao           numeric PRIMARY KEY,
    id_processo_notificacao  numeric,
    data_criacao             timestamp(0),
    usuario_criacao          varchar(60),
    tipo                     varchar(1),
    remetente                varchar(200),
    destinatario             varchar(2000),
    assunto                  varchar(500),
    mensagem                 text,
    enviado                  numeric(1),
    tabela                   varchar(60),
    chave                    varchar(100),
    codigo_empresa           numeric
);

CREATE SEQUENCE korva.sq_notificacao;
