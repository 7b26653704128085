-- Kinds of approval levels (financial approval of titles, ...).
CREATE TABLE korva_ger.tipo_alcada (
    id_tipo_alcada  numeric PRIMARY KEY,
    descricao       varchar(100)
);
