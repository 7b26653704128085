-- Units of the group: the company of each and the database link (a foreign
-- server registered in this database) that reaches its own database.
CREATE TABLE korva.unidade (
    id_unidade      numeric PRIMARY KEY,
    codigo_empresa  numeric,
    descricao       varchar(100),
    dblink          varchar(63)
);
