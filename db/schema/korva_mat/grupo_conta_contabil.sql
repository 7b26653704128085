-- Ledger accounts of a material group in a company; CONTA_DESPESA_ESTOQUE:
-- where stock taken as expense goes.
CREATE TABLE korva_mat.grupo_conta_contabil (
    codigo_grupo           numeric NOT NULL,
    codigo_empresa         numeric NOT NULL,
    conta_despesa_estoque  numeric,
    codigo_familia         numeric,
    -- Stock account of the group (a CODIGO_CONTA_CONTABIL).
    conta_estoque          numeric,
    PRIMARY KEY (codigo_grupo, codigo_empresa)
);
