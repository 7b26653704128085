-- Cost objects allowed on an account.
CREATE TABLE korva_fis.conta_contabil_objeto_custo (
    codigo_conta_contabil  numeric NOT NULL,
    codigo_objeto_custo    numeric NOT NULL
);
