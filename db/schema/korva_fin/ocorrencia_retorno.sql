-- Banks' descriptions of the occurrence codes of return files.
CREATE TABLE korva_fin.ocorrencia_retorno (
    codigo_banco     numeric NOT NULL,
    digito_bancario  varchar(10) NOT NULL,
    descricao        varchar(200),
    PRIMARY KEY (codigo_banco, digito_bancario)
);
