-- Bank accounts an entity registered for paying another (the favoured) entity.
CREATE TABLE korva_fin.conta_corrente_entidade (
    id_conta_corrente_entidade  numeric PRIMARY KEY,
    id_entidade                 numeric NOT NULL,
    id_entidade_favorecido      numeric NOT NULL,
    codigo_banco                numeric,
    agencia                     varchar(10),
    digito_agencia              varchar(2),
    conta                       varchar(20),
    digito_conta                varchar(2),
    tipo_pessoa_favorecido      varchar(1),
    -- 1: in use; the first active account stands in for a supplier without one.
    ativa                       numeric(1) DEFAULT 1
);

CREATE INDEX conta_corrente_entidade_entidades
    ON korva_fin.conta_corrente_entidade (id_entidade, id_entidade_favorecido);
