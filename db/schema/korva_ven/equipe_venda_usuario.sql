-- The database users who type orders for a sales team.
CREATE TABLE korva_ven.equipe_venda_usuario (
    id_equipe_venda  numeric NOT NULL,
    username         varchar(60) NOT NULL,
    PRIMARY KEY (id_equipe_venda, username)
);
