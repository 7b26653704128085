-- The cost objects an employee works with.
CREATE TABLE korva_ger.objeto_custo_funcionario (
    codigo_funcionario   numeric NOT NULL,
    codigo_objeto_custo  numeric NOT NULL
);
