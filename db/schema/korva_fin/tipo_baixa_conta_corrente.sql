-- Bank accounts allowed to a kind of settlement; a kind without rows is
-- open to every account.
CREATE TABLE korva_fin.tipo_baixa_conta_corrente (
    codigo_tipo_baixa          numeric NOT NULL,
    sequencial_conta_corrente  numeric NOT NULL,
    PRIMARY KEY (codigo_tipo_baixa, sequencial_conta_corrente)
);
