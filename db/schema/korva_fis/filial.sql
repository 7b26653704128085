-- Branches: CODIGO_EMPRESA_FILIAL is a branch of CODIGO_EMPRESA.
CREATE TABLE korva_fis.filial (
    codigo_empresa         numeric NOT NULL,
    codigo_empresa_filial  numeric NOT NULL
);
