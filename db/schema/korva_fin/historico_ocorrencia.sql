-- Occurrences recorded on a title payable.
CREATE TABLE korva_fin.historico_ocorrencia (
    id_historico_ocorrencia  numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    codigo_ocorrencia        numeric NOT NULL,
    complemento              varchar(250),
    data                     timestamp(0),
    usuario                  varchar(60),
    observacao               varchar(1024),
    -- Orders the occurrences of a title.
    data_criacao             timestamp(0),
    -- Set by the invoices' fixed-day due-date rule ('A', observation "(CVF)...").
    sequencial_nota_entrada  numeric,
    origem                   varchar(1),
    -- The row's version: one more at every change (trigger <table>_versao),
    -- with the session and user that made it; a save checks it against the
    -- version it read (korva.confere_versao).
    versao_registro               bigint NOT NULL DEFAULT 0,
    sessao_versao                 varchar(40),
    base_versao_sessao            bigint,
    usuario_versao                varchar(60)
);

CREATE INDEX historico_ocorrencia_titulo ON korva_fin.historico_ocorrencia (sequencial_titulo_pagar);

CREATE SEQUENCE korva_fin.sq_historico_ocorrencia;
