-- Cost distribution of a title payable: its value spread over commitments,
-- cost objects and ledger accounts, one set of rows per title.
CREATE TABLE korva_fin.custo_titulo_pagar (
    id_custo_titulo_pagar    numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    codigo_objeto_custo      numeric,
    codigo_empenho           numeric,
    codigo_conta_contabil    varchar(30),
    -- Unscaled: rows may carry fractions of a cent that only their sum settles.
    valor                    numeric DEFAULT 0,
    -- 'A': the row keeps its commitment and cost object.
    origem                   varchar(1),
    observacao               varchar(500),
    id_historico             numeric,
    -- The row's version: one more at every change (trigger <table>_versao),
    -- with the session and user that made it; a save checks it against the
    -- version it read (korva.confere_versao).
    versao_registro               bigint NOT NULL DEFAULT 0,
    sessao_versao                 varchar(40),
    base_versao_sessao            bigint,
    usuario_versao                varchar(60)
);

CREATE SEQUENCE korva_fin.sq_custo_titulo_pagar;
CREATE INDEX custo_titulo_pagar_titulo ON korva_fin.custo_titulo_pagar (sequencial_titulo_pagar);
