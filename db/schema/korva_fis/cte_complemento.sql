-- Documents a complement CT-e complements (their keys); their components
-- are the rows of cte_componente that name the complement row.
CREATE TABLE korva_fis.cte_complemento (
    id_cte_complemento  numeric PRIMARY KEY,
    id_cte              numeric NOT NULL,
    chave_acesso        varchar(44)
);

CREATE INDEX cte_complemento_cte ON korva_fis.cte_complemento (id_cte);
