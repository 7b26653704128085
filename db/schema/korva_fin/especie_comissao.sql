-- Kinds of commission.
CREATE TABLE korva_fin.especie_comissao (
    sequencial_especie_comissao  numeric PRIMARY KEY,
    descricao                    varchar(100),
    gerar_titulo                 numeric(1)
);
