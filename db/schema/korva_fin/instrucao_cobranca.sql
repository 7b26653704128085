-- Collection instructions.
CREATE TABLE korva_fin.instrucao_cobranca (
    codigo_instrucao_cobranca  numeric PRIMARY KEY,
    descricao                  varchar(100),
    campo_modificacao          varchar(1),
    -- A rebate instruction: CAMPO_MODIFICACAO 'A', a numeric complement ('N'), subtracted when TIPO_MODIFICACAO is 'S'.
    tipo_complemento               varchar(1),
    tipo_modificacao               varchar(1)
);
