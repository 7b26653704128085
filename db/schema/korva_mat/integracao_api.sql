-- Outside integrations; an integration counts only while it has an address.
CREATE TABLE korva_mat.integracao_api (
    id_integracao_api  numeric PRIMARY KEY,
    nome               varchar(100),
    url                varchar(500)
);
