-- Point-of-sale agreements; the agent is the entity the agreement's
-- titles are gathered by.
CREATE TABLE korva_pdv.convenio (
    id_convenio          numeric PRIMARY KEY,
    id_entidade_agente   numeric NOT NULL
);
