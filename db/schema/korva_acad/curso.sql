-- Courses of the academic module, each of one company.
CREATE TABLE korva_acad.curso (
    id_curso        numeric PRIMARY KEY,
    descricao       varchar(100),
    codigo_empresa  numeric
);
