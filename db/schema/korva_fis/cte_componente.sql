-- Components of the service value of a CT-e; those of a complemented
-- document name its complement row.
CREATE TABLE korva_fis.cte_componente (
    id_cte_componente    numeric PRIMARY KEY,
    id_cte               numeric NOT NULL,
    id_cte_complemento   numeric,
    nome                 varchar(60),
    valor                numeric(15,2)
);

CREATE INDEX cte_componente_cte ON korva_fis.cte_componente (id_cte);
