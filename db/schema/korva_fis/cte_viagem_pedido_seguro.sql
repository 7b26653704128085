-- The insurance of a trip's orders, with the number the insurer gave.
CREATE TABLE korva_fis.cte_viagem_pedido_seguro (
    id_cte_viagem_pedido_seguro  numeric PRIMARY KEY,
    id_cte_viagem_pedido         numeric NOT NULL,
    id_seguradora                numeric,
    numero_averbacao             varchar(60)
);

CREATE INDEX cte_viagem_pedido_seguro_pedido ON korva_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido);
