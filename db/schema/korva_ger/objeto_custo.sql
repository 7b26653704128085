-- Cost objects.
CREATE TABLE korva_ger.objeto_custo (
    codigo_objeto_custo  numeric PRIMARY KEY,
    descricao            varchar(150),
    ativo                numeric(1)
);
