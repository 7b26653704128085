-- The account a settlement kind pays from, for every company (no company)
-- or for one.
CREATE TABLE korva_fin.tipo_baixa_conta_default (
    codigo_tipo_baixa          numeric NOT NULL,
    codigo_empresa             numeric,
    sequencial_conta_corrente  numeric NOT NULL,
    -- The history of a receipt through the account (none: the company's).
    codigo_historico_bancario  numeric,
    -- 0: the cashier keeps the account / the history of a bank receipt.
    permite_alterar_conta      numeric(1) DEFAULT 1,
    permite_alterar_historico  numeric(1) DEFAULT 1
);

CREATE INDEX tipo_baixa_conta_default_tipo ON korva_fin.tipo_baixa_conta_default (codigo_tipo_baixa);
