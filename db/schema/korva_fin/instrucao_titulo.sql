-- Collection instructions given to a title receivable. COMPLEMENTO holds a
-- date, a number, a text or "." when the kind takes none.
CREATE TABLE korva_fin.instrucao_titulo (
    sequencial_instrucao_receber  numeric PRIMARY KEY,
    sequencial_titulo_receber     numeric,
    codigo_instrucao_cobranca     numeric,
    data                          timestamp(0),
    data_criacao                  timestamp(0),
    -- The numeric id of the user who gave it, and the creator's name.
    usuario                       numeric,
    usuario_criacao               varchar(60),
    complemento                   varchar(100),
    observacao                    varchar(1024),
    situacao_aprovacao            varchar(1),
    id_boletim_ocorrencia_dev     numeric,
    -- The remittance that sent it and the bank return that answered it.
    sequencial_remessa            numeric,
    sequencial_retorno            numeric,
    seq_conta_corrente            numeric,
    -- The row's version: one more at every change (trigger <table>_versao),
    -- with the session and user that made it; a save checks it against the
    -- version it read (korva.confere_versao).
    versao_registro               bigint NOT NULL DEFAULT 0,
    sessao_versao                 varchar(40),
    base_versao_sessao            bigint,
    usuario_versao                varchar(60)
);

CREATE INDEX instrucao_titulo_titulo ON korva_fin.instrucao_titulo (sequencial_titulo_receber);
CREATE SEQUENCE korva_fin.sq_instrucao_titulo;
