-- Point-of-sale agreements: the settlement window names an agreement's agent.
CREATE TABLE korva_pdv.convenio (
    id_convenio          numeric PRIMARY KEY,
    id_entidade_agente   numeric NOT NULL
);
