-- Collection instructions.
CREATE TABLE korva_fin.instrucao_cobranca (
    codigo_instrucao_cobranca  numeric PRIMARY KEY,
    descricao                  varchar(100),
    campo_modificacao          varchar(1),
    -- A rebate instruction: CAMPO_MODIFICACAO 'A', a numeric complement ('N'), subtracted when TIPO_MODIFICACAO is 'S'.
    tipo_complemento               varchar(1),
    tipo_modificacao               varchar(1),
    -- 1: the instruction waits for an approval; 1: the kind takes a complement
    -- ('D' date, 'C' text, 'V' none typed); 1: offered for titles receivable.
    necessita_aprovacao            numeric(1),
    complemento                    numeric(1),
    visivel_titulo_receber         numeric(1),
    -- 1: writing the instruction changes the title (trigger instrucao_titulo_atualiza).
    atualiza_titulo                numeric(1)
);
