-- Kinds of bank movement; TIPO 'C' credit, 'D' debit.
CREATE TABLE korva_fin.especie_movimento (
    codigo_especie_movimento  numeric PRIMARY KEY,
    descricao                 varchar(60),
    tipo                      varchar(1) NOT NULL CHECK (tipo IN ('C', 'D'))
);
