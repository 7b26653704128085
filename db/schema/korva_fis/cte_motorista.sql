-- Drivers of a CT-e, in driving order.
CREATE TABLE korva_fis.cte_motorista (
    id_cte_motorista  numeric PRIMARY KEY,
    id_cte            numeric NOT NULL,
    ordem             numeric(3),
    nome              varchar(60),
    cpf               varchar(11)
);

CREATE INDEX cte_motorista_cte ON korva_fis.cte_motorista (id_cte);
