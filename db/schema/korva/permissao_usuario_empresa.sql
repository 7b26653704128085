-- Companies a login may work with: a login without rows may use every company.
CREATE TABLE korva.permissao_usuario_empresa (
    login           varchar(60) NOT NULL,
    codigo_empresa  numeric NOT NULL
);

CREATE UNIQUE INDEX permissao_usuario_empresa_chave
    ON korva.permissao_usuario_empresa (upper(login), codigo_empresa);
