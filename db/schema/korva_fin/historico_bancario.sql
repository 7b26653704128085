-- Bank histories: the texts a bank movement is booked under.
CREATE TABLE korva_fin.historico_bancario (
    codigo_historico_bancario  numeric PRIMARY KEY,
    descricao                  varchar(100),
    codigo_especie_movimento   varchar(10) REFERENCES korva_fin.especie_movimento (codigo_especie_movimento),
    -- 1: the movement books an unidentified credit.
    gera_credito_indefinido    numeric(1) DEFAULT 0,
    -- 1: the cashier may choose another species than the history's.
    permite_alterar_especie    numeric(1) DEFAULT 0,
    -- 1: a transfer between accounts (by hand or automatic); never an
    -- unidentified credit's history.
    transferencia              numeric(1) DEFAULT 0,
    transferencia_automatica   numeric(1) DEFAULT 0,
    -- 1: a movement under this history books its counterpart movement.
    gerar_movimento_bancario      numeric(1) DEFAULT 0,
    gera_movimento_contrapartida  numeric(1) DEFAULT 0,
    -- Commitment and cost object a movement under this history is booked to.
    codigo_empenho             varchar(30),
    codigo_objeto_custo        numeric
);
