-- Enrolments of students in a series.
CREATE TABLE korva_acad.matricula (
    id_matricula  numeric PRIMARY KEY,
    id_serie      numeric NOT NULL REFERENCES korva_acad.serie (id_serie),
    id_pessoa     numeric,
    ano           numeric(4),
    situacao      varchar(20)
);
