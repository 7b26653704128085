-- Who approves ('A') or endorses ('V') in a level.
CREATE TABLE korva_ger.alcada_hierarquia (
    id_alcada_hierarquia  numeric PRIMARY KEY,
    id_alcada             numeric NOT NULL,
    codigo_funcionario    numeric,
    tipo                  varchar(1)
);

CREATE INDEX alcada_hierarquia_alcada ON korva_ger.alcada_hierarquia (id_alcada);
