-- Bank histories: the texts a bank movement is booked under.
CREATE TABLE korva_fin.historico_bancario (
    codigo_historico_bancario  numeric PRIMARY KEY,
    descricao                  varchar(100),
    codigo_especie_movimento   numeric REFERENCES korva_fin.especie_movimento (codigo_especie_movimento),
    -- 1: the movement books an unidentified credit.
    gera_credito_indefinido    numeric(1) DEFAULT 0,
    -- 1: the cashier may choose another species than the history's.
    permite_alterar_especie    numeric(1) DEFAULT 0,
    -- 1: offered for transfers between accounts (the cash register's).
    transferencia              numeric(1) DEFAULT 0
);
