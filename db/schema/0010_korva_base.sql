-- Connection hand-over, configuration, audit trail, screen rights and companies.

-- Rows through which the host hands the connection parameters to the library.
CREATE TABLE korva.korva_session (
    name     varchar(100) NOT NULL,
    n_value  numeric,
    c_value  varchar(4000)
);

-- Single-row configuration table, read by column name; later files add columns.
CREATE TABLE korva.config_korva (
    id                               integer PRIMARY KEY DEFAULT 1 CHECK (id = 1),
    ativa_log_auditoria              numeric(1) DEFAULT 1,
    ativa_nota_entrada_unificada     numeric(1) DEFAULT 1
);

-- Installation row(s).
CREATE TABLE korva.parameters (
    name varchar(100)
);

-- Audit trail.
CREATE TABLE korva.log_korva (
    id_log_korva  bigserial PRIMARY KEY,
    usuario       varchar(60),
    data          timestamp(0),
    form          varchar(100),
    action        varchar(100),
    observacao    varchar(4000)
);

-- Users of the suite: the numeric id of a database login.
CREATE TABLE korva.usuario (
    codigo_usuario  numeric PRIMARY KEY,
    login           varchar(60) NOT NULL UNIQUE,
    nome            varchar(100)
);

-- Screen rights per user: 1 forbids.
CREATE TABLE korva.direito_tela (
    login       varchar(60) NOT NULL,
    tela        varchar(100) NOT NULL,
    no_insert   numeric(1) DEFAULT 0,
    no_update   numeric(1) DEFAULT 0,
    no_delete   numeric(1) DEFAULT 0,
    PRIMARY KEY (login, tela)
);

-- Companies.
CREATE TABLE korva_fis.empresa (
    codigo_empresa   numeric PRIMARY KEY,
    razao_social     varchar(150),
    nome_fantasia    varchar(100),
    cnpj             varchar(18),
    uf               varchar(2),
    ramo_atividade   varchar(100),
    logotipo         bytea
);

-- Accounting inconsistencies of a failed online posting (session-private:
-- the table behind the view keeps the backend pid of the session).
CREATE UNLOGGED TABLE korva_fis.inconsistencia_contabilizacao_dados (
    pid             integer NOT NULL DEFAULT pg_backend_pid(),
    codigo_empresa  numeric,
    data            timestamp(0),
    chave           numeric,
    especie         varchar(60),
    documento       varchar(100),
    descricao_erro  varchar(4000)
);
CREATE INDEX inconsistencia_contabilizacao_pid ON korva_fis.inconsistencia_contabilizacao_dados (pid);

CREATE VIEW korva_fis.inconsistencia_contabilizacao AS
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM korva_fis.inconsistencia_contabilizacao_dados
     WHERE pid = pg_backend_pid()
    WITH CASCADED CHECK OPTION;
