-- Approval levels of one kind.
CREATE TABLE korva_ger.alcada (
    id_alcada       numeric PRIMARY KEY,
    id_tipo_alcada  numeric,
    descricao       varchar(100)
);
