-- Collection instructions.
CREATE TABLE korva_fin.instrucao_cobranca (
    codigo_instrucao_cobranca  numeric PRIMARY KEY,
    descricao                  varchar(100),
    campo_modificacao          varchar(1)
);
