-- One insurance row per CT-e and insurer, with its registration (averbação).
CREATE TABLE korva_fis.cte_seguro (
    id_cte_seguro             numeric PRIMARY KEY,
    id_cte                    numeric NOT NULL,
    id_seguradora             numeric,
    -- 4: the carrier insures the cargo itself
    responsavel_seguro        numeric(1),
    -- A registered, C cancellation registered, P pending (empty counts as P)
    situacao_averbacao        varchar(1),
    -- A: registered automatically
    origem_averbacao          varchar(1),
    numero_averbacao          varchar(60),
    xml_retorno_averbacao     text,
    xml_retorno_cancelamento  text,
    usuario_averbacao         varchar(30),
    data_averbacao            timestamp(0),
    usuario_cancelamento      varchar(30),
    data_cancelamento         timestamp(0),
    numero_apolice           varchar(20),
    valor_carga              numeric(15,2)
);

CREATE INDEX cte_seguro_cte ON korva_fis.cte_seguro (id_cte);
