-- Branches: CODIGO_EMPRESA_FILIAL is a branch of CODIGO_EMPRESA.
CREATE TABLE korva_fis.filial (
    codigo_empresa         numeric NOT NULL,
    codigo_empresa_filial  numeric NOT NULL,
    -- 0: the branch's head company is CODIGO_EMPRESA; 1: an associated company.
    coligada                       numeric(1)
);
