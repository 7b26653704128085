-- The users who may use a collection instruction kind; a kind that lists
-- nobody is open to every user.
CREATE TABLE korva_fin.instrucao_cobranca_usuario (
    codigo_instrucao_cobranca  numeric NOT NULL,
    usuario                    varchar(60) NOT NULL,
    PRIMARY KEY (codigo_instrucao_cobranca, usuario)
);
