-- Collection follow-up comments of titles receivable and who may delete them.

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

CREATE TABLE korva_ven.parametros_usuario_cobranca (
    codigo_empresa  numeric NOT NULL,
    usuario         varchar(60) NOT NULL,
    PRIMARY KEY (codigo_empresa, usuario)
);

ALTER TABLE korva_ven.parametros
    ADD COLUMN bo_permite_usuario_excluir numeric(1),
    ADD COLUMN bo_permite_outros_excluir numeric(1);
