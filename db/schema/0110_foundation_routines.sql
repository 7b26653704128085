-- Tables read by the shared database routines that no earlier file creates.

-- Outside integrations and the resources enabled for each; an integration
-- counts only while it has an address.
CREATE TABLE IF NOT EXISTS korva_mat.integracao_api (
    id_integracao_api numeric PRIMARY KEY
);
ALTER TABLE korva_mat.integracao_api ADD COLUMN IF NOT EXISTS nome varchar(100);
ALTER TABLE korva_mat.integracao_api ADD COLUMN IF NOT EXISTS url varchar(500);

CREATE TABLE IF NOT EXISTS korva_mat.integracao_recurso (
    id_integracao_recurso numeric PRIMARY KEY
);
ALTER TABLE korva_mat.integracao_recurso ADD COLUMN IF NOT EXISTS id_integracao_api numeric;
ALTER TABLE korva_mat.integracao_recurso ADD COLUMN IF NOT EXISTS nome_recurso varchar(100);
