-- The agents of a sales team.
CREATE TABLE korva_ven.equipe_venda_membro (
    id_equipe_venda       numeric NOT NULL,
    codigo_representante  numeric NOT NULL,
    PRIMARY KEY (id_equipe_venda, codigo_representante)
);
