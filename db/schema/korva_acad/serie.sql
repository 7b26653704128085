-- Series (years) of a course.
CREATE TABLE korva_acad.serie (
    id_serie   numeric PRIMARY KEY,
    id_curso   numeric NOT NULL REFERENCES korva_acad.curso (id_curso),
    descricao  varchar(100)
);
