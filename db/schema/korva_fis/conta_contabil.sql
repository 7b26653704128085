-- Chart of accounts.
CREATE TABLE korva_fis.conta_contabil (
    codigo_conta_contabil  numeric PRIMARY KEY,
    codigo_empresa         numeric,
    conta                  varchar(30),
    descricao              varchar(150),
    codigo_conta_pai       numeric,
    possui_centro_custo    numeric(1),
    -- Position in the chart as shown to users; lists are ordered by it.
    classificacao          varchar(40),
    ativa                  numeric(1) DEFAULT 1,
    -- 1: offered to the financial module (first surcharge and discount of a
    -- settled title take only these).
    visivel_financeiro     numeric(1) DEFAULT 1
);
