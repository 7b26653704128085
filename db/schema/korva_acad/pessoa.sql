-- People of the academic module (students).
CREATE TABLE korva_acad.pessoa (
    id_pessoa  numeric PRIMARY KEY,
    nome       varchar(150)
);
