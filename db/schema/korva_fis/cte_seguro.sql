-- Cargo insurance of a CT-e, one row per insurer; RESPONSAVEL_SEGURO 4: the
-- carrier insures. SITUACAO_AVERBACAO: 'A' registered, 'C' cancellation
-- registered, 'P' pending.
CREATE TABLE korva_fis.cte_seguro (
    id_cte_seguro       numeric PRIMARY KEY,
    id_cte              numeric NOT NULL,
    id_seguradora       numeric,
    responsavel_seguro  numeric(1),
    situacao_averbacao  varchar(1),
    numero_averbacao    varchar(40)
);

CREATE INDEX cte_seguro_cte ON korva_fis.cte_seguro (id_cte);
