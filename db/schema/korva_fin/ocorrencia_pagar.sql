-- Kinds of occurrence of a title payable and what they change on it.
CREATE TABLE korva_fin.ocorrencia_pagar (
    codigo_ocorrencia  numeric PRIMARY KEY,
    descricao          varchar(60),
    -- 'N': the complement is a number.
    tipo_complemento   varchar(1),
    -- 'A' rebate.
    campo_modificacao  varchar(1),
    -- 'A' adds.
    tipo_modificacao   varchar(1),
    atualiza_titulo    numeric(1),
    -- 1: the kind takes a complement.
    complemento        numeric(1) DEFAULT 0
);
