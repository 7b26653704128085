-- Cargo insurance of a CT-e, one row per insurer.
CREATE TABLE korva_fis.cte_seguro (
    id_cte_seguro       numeric PRIMARY KEY,
    id_cte              numeric NOT NULL,
    id_seguradora       numeric,
    -- 0 sender, 1 expeditor, 2 receiver, 3 recipient, 4 the carrier, 5 the taker
    responsavel_seguro  numeric(1),
    numero_apolice      varchar(20),
    numero_averbacao    varchar(40),
    valor_carga         numeric(15,2)
);

CREATE INDEX cte_seguro_cte ON korva_fis.cte_seguro (id_cte);
