-- CT-e categories; DOCUMENTO_EMITIDO_FORA_SISTEMA other than 0: the CT-e is
-- issued outside this system (nothing goes to the manager).
CREATE TABLE korva_fis.categoria_cte (
    id_categoria_cte                numeric PRIMARY KEY,
    descricao                       varchar(100),
    documento_emitido_fora_sistema  numeric(1),
    -- 1: CT-e of this category are typed by hand (never marked for the manager)
    documento_manual                numeric(1) DEFAULT 0
);
