-- Ledger accounts of a material group for a company; stock purchases of
-- the group are charged to CONTA_DESPESA_ESTOQUE.
CREATE TABLE korva_mat.grupo_conta_contabil (
    codigo_empresa         numeric NOT NULL,
    codigo_familia         numeric NOT NULL,
    codigo_grupo           numeric NOT NULL,
    conta_despesa_estoque  numeric,
    PRIMARY KEY (codigo_empresa, codigo_familia, codigo_grupo)
);
