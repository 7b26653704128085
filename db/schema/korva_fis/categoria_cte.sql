-- CT-e categories; DOCUMENTO_EMITIDO_FORA_SISTEMA other than 0: the CT-e is
-- issued outside this system (nothing goes to the manager).
CREATE TABLE korva_fis.categoria_cte (
    id_categoria_cte                numeric PRIMARY KEY,
    descricao                       varchar(100),
    documento_emitido_fora_sistema  numeric(1)
);
