-- Bank histories: the texts a bank movement is booked under.
CREATE TABLE korva_fin.historico_bancario (
    codigo_historico_bancario  numeric PRIMARY KEY,
    descricao                  varchar(100),
    codigo_especie_movimento   numeric REFERENCES korva_fin.especie_movimento (codigo_especie_movimento)
);
