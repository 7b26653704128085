-- How a bank takes a collection instruction; NAO_ENVIAR = 1 keeps it off the
-- bank's boletos and files.
CREATE TABLE korva_fin.instrucao_banco (
    codigo_banco               numeric NOT NULL,
    codigo_instrucao_cobranca  numeric NOT NULL,
    nao_enviar                 numeric(1) DEFAULT 0,
    PRIMARY KEY (codigo_banco, codigo_instrucao_cobranca)
);
