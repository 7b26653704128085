-- The account a settlement kind pays from, for every company (no company)
-- or for one.
CREATE TABLE korva_fin.tipo_baixa_conta_default (
    codigo_tipo_baixa          numeric NOT NULL,
    codigo_empresa             numeric,
    sequencial_conta_corrente  numeric NOT NULL,
    -- The history of a receipt through the account (none: the company's).
    codigo_historico_bancario  numeric
);

CREATE INDEX tipo_baixa_conta_default_tipo ON korva_fin.tipo_baixa_conta_default (codigo_tipo_baixa);
