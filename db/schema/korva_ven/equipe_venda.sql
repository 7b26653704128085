-- Sales teams.
CREATE TABLE korva_ven.equipe_venda (
    id_equipe_venda      numeric PRIMARY KEY,
    codigo_equipe_venda  numeric NOT NULL,
    descricao            varchar(100)
);
