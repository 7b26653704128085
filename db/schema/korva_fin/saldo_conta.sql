-- What a current account moved on a day: the balance of the day is the one
-- before it less the debits plus the credits.
CREATE TABLE korva_fin.saldo_conta (
    sequencial_conta_corrente  numeric NOT NULL,
    data                       date NOT NULL,
    valor_debito               numeric(15,2),
    valor_credito              numeric(15,2),
    -- The row's version: one more at every change (trigger <table>_versao),
    -- with the session and user that made it; a save checks it against the
    -- version it read (korva.confere_versao).
    versao_registro               bigint NOT NULL DEFAULT 0,
    sessao_versao                 varchar(40),
    base_versao_sessao            bigint,
    usuario_versao                varchar(60),
    PRIMARY KEY (sequencial_conta_corrente, data)
);
