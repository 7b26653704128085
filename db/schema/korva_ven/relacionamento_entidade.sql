-- The kinds each entity is related to.
CREATE TABLE korva_ven.relacionamento_entidade (
    id_entidade       numeric NOT NULL,
    id_tipo_entidade  numeric NOT NULL,
    PRIMARY KEY (id_entidade, id_tipo_entidade)
);
