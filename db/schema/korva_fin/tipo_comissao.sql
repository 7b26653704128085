-- Agents' commission types; COMPOSICAO 'O' prices items at the table value.
CREATE TABLE korva_fin.tipo_comissao (
    id_tipo_comissao  numeric PRIMARY KEY,
    descricao         varchar(100),
    composicao        varchar(1)
);
