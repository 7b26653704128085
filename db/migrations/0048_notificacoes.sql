-- E-mail notifications, their attachments, processes and ready texts, and
-- the parties' e-mail addresses.
CREATE TABLE korva.processo_notificacao (
    id_processo_notificacao  numeric PRIMARY KEY,
    descricao                varchar(100),
    remetente_default        varchar(200)
);
CREATE TABLE korva.auto_texto (
    id_auto_texto            numeric PRIMARY KEY,
    id_processo_notificacao  numeric,
    assunto                  varchar(200),
    mensagem                 text
);

CREATE INDEX auto_texto_processo ON korva.auto_texto (id_processo_notificacao);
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
CREATE TABLE korva.notificacao_anexo (
    id_notificacao_anexo  numeric PRIMARY KEY,
    id_notificacao        numeric NOT NULL,
    anexo                 bytea,
    nome_arquivo          varchar(260)
);

CREATE INDEX notificacao_anexo_notificacao ON korva.notificacao_anexo (id_notificacao);
CREATE SEQUENCE korva.sq_notificacao_anexo;
CREATE TABLE korva_ven.entidade_email (
    id_entidade_email  numeric PRIMARY KEY,
    id_entidade        numeric NOT NULL,
    tipo_mail          varchar(2),
    email              varchar(200)
);

CREATE INDEX entidade_email_entidade ON korva_ven.entidade_email (id_entidade);
CREATE SEQUENCE korva_ven.sq_entidade_email;
