-- Commercial sections.
CREATE TABLE korva_ven.secao_comercial (
    id_secao_comercial  numeric PRIMARY KEY,
    descricao           varchar(100)
);
