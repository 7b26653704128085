-- The cash register's log: one row per opening ('A'), total or partial
-- closing ('F', 'P'), transfer or authenticated title ('+', '-', '*') and
-- settlement header ('C'), with the line printed for it. The cash's state,
-- balance and last authentication number are worked out from these rows.
CREATE TABLE korva_fin.caixa_financeira (
    id_caixa_financeira        numeric PRIMARY KEY,
    sequencial_conta_corrente  numeric,
    valor                      numeric(15,2),
    tipo                       varchar(1),
    linha_impressa             varchar(400),
    -- The authentication number, 0 where none applies.
    sequencial                 numeric,
    -- Who wrote the row, and when.
    usuario                    varchar(60),
    data                       timestamp(0),
    -- The row's version: one more at every change (trigger <table>_versao),
    -- with the session and user that made it; a save checks it against the
    -- version it read (korva.confere_versao).
    versao_registro               bigint NOT NULL DEFAULT 0,
    sessao_versao                 varchar(40),
    base_versao_sessao            bigint,
    usuario_versao                varchar(60)
);

CREATE INDEX caixa_financeira_conta ON korva_fin.caixa_financeira (sequencial_conta_corrente, id_caixa_financeira);
-- The openings and closings, which the cash's state starts from.
CREATE INDEX caixa_financeira_abertura ON korva_fin.caixa_financeira (sequencial_conta_corrente, id_caixa_financeira)
    WHERE tipo IN ('A', 'F');
CREATE SEQUENCE korva_fin.sq_caixa_financeira;
